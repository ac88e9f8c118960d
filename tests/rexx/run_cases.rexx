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
   starting with # are headings and comments; blank lines are ignored.
   Cases run in their order, in one program, so a case sees what the ones
   before it did. A line

     numeric digits 10

   makes the cases after it run, and their results be read, under those
   digits (REXX's default, 9, before the first such line).

   Each failed case is one line, FILE:LINE, the call, what it gave and what
   it must give:

     two_operand_functions.cases:31: numadd(4294967295, 1) gave "0", must give "1"

   and so is each line that is no case (FILE as it is given). Then
   "N passed, M failed"; the exit status is 1 on any failure, or on a file
   without a case. (tests/rexx/controls/ holds the files of wrong lines that
   the runner must fail, and what it must say of each.) */
options noext_commands_as_funcs
parse arg file
if file = '' | stream(file, 'c', 'query exists') == '' then do
  say 'usage: regina run_cases.rexx FILE (no file "'file'")'
  exit 2
end
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit

tally = ''
digits = digits()
do number = 1 while lines(file) > 0
  line = strip(linein(file))
  place = file':'number
  if line == '' | left(line, 1) == '#' then iterate
  if translate(subword(line, 1, 2)) == 'NUMERIC DIGITS' & words(line) = 3 then do
    given = word(line, 3)
    if \datatype(given, 'W') then given = 0
    if given > 0 then digits = given
    else tally = 'check'(tally, place': "'line'" names no whole number of digits above 0')
    iterate
  end
  if pos(' => ', line) = 0 then do
    tally = 'check'(tally, place': no " => " between a call and what it must give')
    iterate
  end
  parse var line call ' => ' expected
  call = strip(call)
  if \readable(expected, digits) then do
    tally = 'check'(tally, place': what' call 'must give,' strip(expected)', is no REXX expression')
    iterate
  end
  if left(call, 1) \== '{' then do
    tally = 'check'(tally, call, expected, , digits, place)
    iterate
  end
  parse var call '{' kind '}' after
  names = functions_of(kind)
  if names == '' then
    tally = 'check'(tally, place': {'kind'} stands for no function')
  do i = 1 to words(names)
    tally = 'check'(tally, word(names, i) || after, expected, , digits, place)
  end
end
call stream file, 'c', 'close'
if tally == '' then tally = 'check'(tally, file': no case in the file')

call numdrop
exit 'check'(tally)

/* Sets `expected` to the value of the REXX expression arg(1) under the
   digits arg(2) and gives 1, or gives 0 when it is no REXX expression. */
readable: procedure expose expected
  numeric digits arg(2)
  signal on syntax name unreadable
  interpret 'expected =' arg(1)
  return 1
unreadable:
  return 0

/* The functions of the kind arg(1), or '' where functions.rexx knows none
   (it stops its caller, and says why). */
functions_of: procedure
  signal on syntax name none
  return 'functions'(arg(1))
none:
  return ''
