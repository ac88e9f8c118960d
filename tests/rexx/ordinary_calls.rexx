/* Ordinary calls of the computing functions, `rounds` times
   each. The valgrind suite runs it with two numbers of rounds and finds
   the same number of heap allocations: the package allocates nothing of
   its own on an ordinary call (the interpreter's result buffer holds
   every result, so none goes through RexxAllocateMemory either). */
options noext_commands_as_funcs
parse arg rounds
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit
/* A round is the lines of the loop below that begin "r ="; it calls every
   function of the tests' model but the registration ones. */
round = ''
do line = 1 to sourceline()
  if left(strip(sourceline(line)), 3) == 'r =' then round = round sourceline(line)
end
functions = 'functions'('conversion') 'functions'('two_operand')
do i = 1 to words(functions)
  if pos(word(functions, i)'(', round) = 0 then do
    say 'unexpected results: a round calls no' word(functions, i)
    exit 1
  end
end
expected = '>4294967294 >FFFFFFFE 777 >' || copies(1, 31) || '0',
           '0 2 1 4294967295 1 15 4294967295 6 2147483648 1'
do rounds
  r = num2dec('d-1') num2hex('hFFFFFFFF') num2oct('d511') num2bin('b' || copies(1, 32))
  r = r numadd(4294967295, 1) numsub(3, 5) numprod(-1, -1) numdiv(7, 0) nummod(7, 2)
  r = r numor(12, 3) numand(99999999999, 1) numxor(12, 10) numshl(1, 31) numshr(-1, 0)
  if r \== expected then do
    say 'unexpected results:' r
    exit 1
  end
end
exit 0
