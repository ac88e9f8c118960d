/* The names of the package's functions in registration order, as the
   tests' model of the package states them: 'functions'() gives all of
   them, 'functions'(kind) those of one kind (conversion, two_operand,
   registration), separated by blanks. They are read from the file that the
   environment variable ZEPOK_FUNCTIONS names, which the build writes from
   the model and ctest names for each test that asks for them
   (tests/rexx/CMakeLists.txt). Found like 'check' (see check.rexx). A kind
   that names no function, or no such file, stops the caller (SYNTAX 44),
   so that no loop over them passes by running nothing. */
parse arg kind
file = value('ZEPOK_FUNCTIONS', , 'ENVIRONMENT')
if file == '' | stream(file, 'c', 'query exists') == '' then do
  say 'functions.rexx: ZEPOK_FUNCTIONS names no file ("'file'"); the tests run through ctest'
  exit
end
names = ''
do while lines(file) > 0
  parse value linein(file) with name type .
  if name == '' then iterate
  if kind == '' | type == kind then names = names name
end
call stream file, 'c', 'close'
if names == '' then do
  say 'no function of kind "'kind'" in' file
  exit
end
return strip(names)
