/* The names of the sixteen functions in registration order, as
   tests/functions.txt states them: 'functions'() gives all of them,
   'functions'(kind) those of one kind (conversion, two_operand,
   registration), separated by blanks. Found like 'check' (see check.rexx).
   A kind that names no function stops the caller (SYNTAX 44), so that no
   loop over it passes by running nothing. */
parse arg kind
parse source . . me
file = left(me, max(lastpos('/', me), lastpos('\', me))) || '../functions.txt'
names = ''
do while lines(file) > 0
  parse value linein(file) with name type .
  if name == '' | left(name, 1) == '#' then iterate
  if kind == '' | type == kind then names = names name
end
call stream file, 'c', 'close'
if names == '' then do
  say 'no function of kind "'kind'" in' file
  exit
end
return strip(names)
