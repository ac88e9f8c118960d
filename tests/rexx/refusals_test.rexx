/* Calls that ZEPOK refuses, and what an empty argument gives instead.

   A refused call raises SYNTAX 40 ("Incorrect call to routine") in the
   calling program:
   - a two-operand function with fewer than two arguments, or with either
     of its first two arguments omitted, as in numadd(,5);
   - a conversion function without an argument, or with its first argument
     omitted, as in num2dec() or num2dec(,'d1').
   Regina drops trailing omitted arguments, so numadd(1,) arrives with one
   argument and is refused as well.  An empty string is no omission: it is
   read as 0.

   Exits 0 when every check passes. */
options noext_commands_as_funcs
passed = 0
failed = 0
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit

/* Two-operand functions: every form of a missing operand. */
two = 'numadd numsub numprod numdiv nummod numor numand numxor numshl numshr'
missing = '(,5) (5,,1) (,5,1) (,,1) (1,) (,)'
do i = 1 to words(two)
  f = word(two, i)
  do j = 1 to words(missing)
    call t f || word(missing, j),            'SYNTAX 40'
  end
  /* The same function still answers afterwards. */
  call t f"(6, 3)",                          word('9 3 18 2 0 7 2 5 48 0', i)
end

/* Conversion functions: no argument, or an omitted first one. */
conv = 'num2dec num2hex num2oct num2bin'
do i = 1 to words(conv)
  f = word(conv, i)
  call t f"()",                              'SYNTAX 40'
  call t f"(,'d1')",                         'SYNTAX 40'
  call t f"(,)",                             'SYNTAX 40'
  call t f"('d9')",                          word('9 9 11 1001', i)
end

/* The CALL instruction is refused the same way, and sets RESULT otherwise. */
call s "call numadd 1",                      'SYNTAX 40'
call s "call numsub , 5",                    'SYNTAX 40'
call s "call num2hex",                       'SYNTAX 40'
call s "call numadd 2, 3",                   5
call s "call num2hex 'd255'",                'FF'

/* Empty arguments are read as 0. */
call t "numadd('', 5)",                      5
call t "numadd(5, '')",                      5
call t "numsub('', '')",                     0
call t "numprod('', 7)",                     0
call t "numdiv('', 5)",                      0
call t "numor('', '')",                      0
call t "numxor(9, '')",                      9
call t "numshl(1, '')",                      1
call t "numshr('', 3)",                      0
call t "num2dec('')",                        0
call t "num2hex('')",                        0
call t "num2oct('')",                        0
call t "num2bin('')",                        0
/* ... and so is a tag without digits. */
call t "num2dec('d')",                       0
call t "num2hex('h')",                       0
call t "num2oct('o')",                       0
call t "num2bin('b')",                       0
call t "num2dec('x')",                       0

call numdrop
say passed 'passed,' failed 'failed'
exit failed > 0

/* One case: the expression must give exactly `expected`. */
t: procedure expose passed failed
  parse arg expression, expected
  call check expression, try('r =' expression), expected
  return

/* One case: the instruction must leave `expected` in RESULT. */
s: procedure expose passed failed
  parse arg instruction, expected
  call check instruction, try(instruction '; r = result'), expected
  return

/* Runs REXX instructions that set r; r, or 'SYNTAX rc' when they fail. */
try: procedure
  parse arg instructions
  signal on syntax name try_failed
  interpret instructions
  return r
try_failed:
  return 'SYNTAX' rc

check: procedure expose passed failed
  parse arg call, got, expected
  if got == expected then
    passed = passed + 1
  else do
    failed = failed + 1
    say 'FAIL' call': got "'got'", expected "'expected'"'
  end
  return
