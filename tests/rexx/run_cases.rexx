/* Runs a file of cases with the ZEPOK package loaded. ctest runs it under
   each interpreter row (`ctest -N -V -R NAME` shows the command and its
   environment); by hand, from this folder, with the library of a build:

     REGINA_ADDON_DIR=../../build/default REGINA_MACROS=$PWD \
       regina ./run_cases.rexx FILE.cases

   (REGINA_MACROS finds check.rexx; a file with {kind} lines also needs
   ZEPOK_FUNCTIONS=../../build/default/tests/rexx/model_functions.txt, the
   list of the functions that the build writes from the tests' model.)

   A case is one line, a call and the result it must give:

     numadd(2, 3)                  => 5
     num2bin('d2147483648')        => 1 || copies(0, 31)
     numadd(1)                     => 'SYNTAX 40'
     call numadd 2, 3              => 5
     {two_operand}(1)              => 'SYNTAX 40'

   Both sides are REXX expressions, split at the first " => ". The result is
   compared as text, exactly; 'SYNTAX n' means the call raises the syntax
   condition n, and '' an empty result. A call that starts with CALL is run
   as that instruction and its RESULT judged. {kind} at the start of a call
   stands for the name of each function of that kind (conversion,
   two_operand, registration; see functions.rexx), one case each. Lines
   starting with # are headings and comments; blank lines are ignored. Cases run in their order,
   in one program, so a case sees what the ones before it did. A line

     numeric digits 10

   makes the cases after it run, and their results be read, under those
   digits (REXX's default, 9, before the first such line).

   Says every failure and "N passed, M failed"; exits 1 on any failure. */
options noext_commands_as_funcs
parse arg file
if file = '' | stream(file, 'c', 'query exists') == '' then do
  say 'usage: regina run_cases.rexx FILE (no file "'file'")'
  exit 2
end
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit

tally = ''
do number = 1 while lines(file) > 0
  line = strip(linein(file))
  if line == '' | left(line, 1) == '#' then iterate
  if translate(subword(line, 1, 2)) == 'NUMERIC DIGITS' & words(line) = 3 then do
    numeric digits word(line, 3)
    iterate
  end
  parse var line call ' => ' expected
  if pos(' => ', line) = 0 then readable = 0
  else readable = read_expected(expected)
  if \readable then do
    tally = 'check'(tally, file 'line' number, 'CALL => EXPECTED', line)
    iterate
  end
  call = strip(call)
  if left(call, 1) \== '{' then
    tally = 'check'(tally, call, expected, 'check'('outcome', call, digits()))
  else if value('ZEPOK_FUNCTIONS', , 'ENVIRONMENT') == '' then
    tally = 'check'(tally, file 'line' number, 'ZEPOK_FUNCTIONS naming the list of functions',,
      'ZEPOK_FUNCTIONS unset, so' call 'stands for no function')
  else do
    parse var call '{' kind '}' after
    names = 'functions'(kind)
    do i = 1 to words(names)
      each = word(names, i) || after
      tally = 'check'(tally, each, expected, 'check'('outcome', each, digits()))
    end
  end
end
call stream file, 'c', 'close'
if tally == '' then tally = 'check'(tally, file, 'at least one case', 'none')

call numdrop
exit 'check'(tally)

/* Sets `expected` to the value of a REXX expression; 0 when it has none. */
read_expected: procedure expose expected
  signal on syntax name unreadable
  interpret 'expected =' arg(1)
  return 1
unreadable:
  return 0
