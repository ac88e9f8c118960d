/* Careless calls through the interpreter: argument counts from none to
   many, omitted arguments in every position, empty and 1 MiB texts, every
   byte value, embedded NULs, signs and prefixes with no digit after them.
   Each call must give its defined result or SYNTAX 40, never a crash; the
   sanitizer and valgrind suites run this program to see that no call
   reads or writes where it must not.

   Exits 0 when every check passes. */
options noext_commands_as_funcs
passed = 0
failed = 0
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit

conversions = 'num2dec num2hex num2oct num2bin'
operations = 'numadd numsub numprod numdiv nummod numor numand numxor numshl numshr'
/* Each operation of 6 and 3, in the order of `operations`. */
of6and3 = '9 3 18 2 0 7 2 5 48 0'

/* Argument counts: the conversions need one, the operations two, numinit
   and numdrop none; more than a function reads are ignored. */
do count = 0 to 20
  list = arguments(count, "'d6'")
  do i = 1 to words(conversions)
    if count = 0 then expected = 'SYNTAX.40'
    else expected = word('6 6 6 110', i)
    call t word(conversions, i)'('list')', expected
  end
  list = arguments(count, 6)
  do i = 1 to words(operations)
    if count < 2 then expected = 'SYNTAX.40'
    else expected = word('12 0 36 1 0 6 6 0 384 0', i)
    call t word(operations, i)'('list')', expected
  end
  if count > 0 then call t 'numinit('list')', 'SYNTAX.40'
end

/* An omitted argument in every position of the first two. */
do i = 1 to words(operations)
  f = word(operations, i)
  call t f"(, 3)",       'SYNTAX.40'
  call t f"(6, )",       'SYNTAX.40'
  call t f"(, )",        'SYNTAX.40'
  call t f"(, , 3)",     'SYNTAX.40'
  call t f"(6, , 3)",    'SYNTAX.40'
  call t f"(6, 3, , )",  word(of6and3, i)
end
do i = 1 to words(conversions)
  f = word(conversions, i)
  call t f"(, 'd6')",    'SYNTAX.40'
  call t f"('d6', , )",  word('6 6 6 110', i)
end
/* The interpreter drops trailing omitted arguments: numdrop(, ) is served. */
call t "numdrop(, 'x')", 'SYNTAX.40'

/* Empty texts read as 0. */
do i = 1 to words(conversions)
  call t word(conversions, i)"('')", 0
end
call t "numadd('', '')", 0
call t "numsub('', 7)", 7
call t "numdiv(7, '')", 4294967295

/* Texts of 1 MiB: the conversions read 32 characters after the tag, the
   operations every digit. */
mib = 2 ** 20
nines = 'copies(9,' mib')'
call t "num2dec('d' ||" nines")",                   '>4294967294'
call t "num2hex('h' || copies(0," mib"))",          0
call t "num2dec(copies(' '," mib") || 5)",          0
call t "numadd("nines", 1)",                        4294967295
call t "numdiv("nines", 1)",                        4294967295
call t "numadd(copies(0," mib") || 7, 1)",          8
call t "numadd(copies(' '," mib") || 5, 1)",        6
call t "numsub(3, copies('00'x," mib"))",           3
call t "numxor("nines"," nines")",                  4294967295

/* Every byte value, after a tag, before a digit and as an operand. */
do code = 0 to 255
  c = d2c(code)
  digit = pos(c, '0123456789') > 0
  space = pos(c, '090A0B0C0D20'x) > 0
  hex = pos(c, '0123456789abcdefABCDEF') > 0
  call t "num2dec('d' || d2c("code"))",        word(0 c, 1 + digit)
  call t "num2hex('h' || d2c("code"))",        word(0 translate(c), 1 + hex)
  call t "num2dec(d2c("code"))",               0
  if digit then expected = (c || 7) + 0
  else if space | c == '+' then expected = 7
  else if c == '-' then expected = 4294967289
  else expected = 0
  call t "num2dec('d' || d2c("code") || 7)",   expected
  if digit then expected = c + 1
  else expected = 1
  call t "numadd(d2c("code"), 1)",             expected
end

/* A NUL ends the number. */
call t "num2dec('d12' || '00'x || '34')",   12
call t "num2dec('h' || '00'x || 'ff')",     0
call t "num2dec('00'x || '5')",             5
call t "numadd('4' || '00'x || '9', '00'x)", 4
call t "numadd('00'x, '00'x)",              0

/* Signs, prefixes and whitespace with no digit after them. */
do i = 1 to words(conversions)
  f = word(conversions, i)
  do each = 1 to 8
    text = word('+ - -- +- 0x -0x +0X 0xg', each)
    call t f"('h' || '"text"')", 0
    call t f"('d' || '"text"')", 0
  end
end
call t "numadd('-', '+')",                   0
call t "numadd(' -', '- ')",                 0
call t "numprod('0x', 5)",                   0
call t "numadd('09 0D'x, '')",               0

call numdrop
say passed 'passed,' failed 'failed'
exit failed > 0

/* The text of `count` arguments, each `value`, separated by commas. */
arguments: procedure
  parse arg count, value
  list = ''
  do count
    list = list || ',' value
  end
  return substr(list, 2)

t: procedure expose passed failed
  parse arg expression, expected
  call check expression, try(expression), expected
  return

/* Runs a REXX expression; its result, or 'SYNTAX.rc' when it fails. */
try: procedure
  parse arg expression
  signal on syntax name try_failed
  interpret 'r =' expression
  return r
try_failed:
  return 'SYNTAX.'rc

check: procedure expose passed failed
  parse arg call, got, expected
  if got == expected then
    passed = passed + 1
  else do
    failed = failed + 1
    if length(call) > 60 then call = left(call, 60)'...'
    say 'FAIL' call': got "'left(got, min(length(got), 40))'", expected "'expected'"'
  end
  return
