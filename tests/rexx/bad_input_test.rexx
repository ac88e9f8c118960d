/* Careless calls through the interpreter: argument counts from none to
   many, omitted arguments in every position, empty and 1 MiB texts, every
   byte value, embedded NULs, signs and prefixes with no digit after them.
   Each call must give its defined result or SYNTAX 40, never a crash; the
   sanitizer and valgrind suites run this program to see that no call
   reads or writes where it must not. The names come from
   tests/functions.txt.

   Exits 0 when every check passes. */
options noext_commands_as_funcs
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit
tally = ''

conversions = 'functions'('conversion')
operations = 'functions'('two_operand')
/* What each function gives for 'd6' (the conversion functions), for 6 and
   6, and for 6 and 3 (the two-operand functions). */
of_d6 = 'num2dec 6 num2hex 6 num2oct 6 num2bin 110'
of6and6 = 'numadd 12 numsub 0 numprod 36 numdiv 1 nummod 0',
          'numor 6 numand 6 numxor 0 numshl 384 numshr 0'
of6and3 = 'numadd 9 numsub 3 numprod 18 numdiv 2 nummod 0',
          'numor 7 numand 2 numxor 5 numshl 48 numshr 0'

/* Argument counts: the conversion functions need one, the two-operand
   functions two, numinit and numdrop none; more than a function reads are
   ignored. */
do count = 0 to 20
  list = arguments(count, "'d6'")
  do i = 1 to words(conversions)
    f = word(conversions, i)
    if count = 0 then expected = 'SYNTAX 40'
    else expected = result_for(of_d6, f)
    tally = 'check'(tally, f'('list')', expected)
  end
  list = arguments(count, 6)
  do i = 1 to words(operations)
    f = word(operations, i)
    if count < 2 then expected = 'SYNTAX 40'
    else expected = result_for(of6and6, f)
    tally = 'check'(tally, f'('list')', expected)
  end
  if count > 0 then tally = 'check'(tally, 'numinit('list')', 'SYNTAX 40')
end

/* An omitted argument in every position of the first two. */
do i = 1 to words(operations)
  f = word(operations, i)
  do each = 1 to 5
    tally = 'check'(tally, f || word('(,3) (6,) (,) (,,3) (6,,3)', each), 'SYNTAX 40')
  end
  tally = 'check'(tally, f'(6, 3, , )', result_for(of6and3, f))
end
do i = 1 to words(conversions)
  f = word(conversions, i)
  tally = 'check'(tally, f"(, 'd6')", 'SYNTAX 40')
  tally = 'check'(tally, f"('d6', , )", result_for(of_d6, f))
end
/* The interpreter drops trailing omitted arguments: numdrop(, ) is served. */
tally = 'check'(tally, "numdrop(, 'x')", 'SYNTAX 40')

/* Empty texts read as 0. */
do i = 1 to words(conversions)
  tally = 'check'(tally, word(conversions, i)"('')", 0)
end
tally = 'check'(tally, "numadd('', '')", 0)
tally = 'check'(tally, "numsub('', 7)", 7)
tally = 'check'(tally, "numdiv(7, '')", 4294967295)

/* Texts of 1 MiB: the conversions read 32 characters after the tag, the
   operations every digit. */
mib = 2 ** 20
nines = 'copies(9,' mib')'
tally = 'check'(tally, "num2dec('d' ||" nines")", '>4294967294')
tally = 'check'(tally, "num2hex('h' || copies(0," mib"))", 0)
tally = 'check'(tally, "num2dec(copies(' '," mib") || 5)", 0)
tally = 'check'(tally, "numadd("nines", 1)", 4294967295)
tally = 'check'(tally, "numdiv("nines", 1)", 4294967295)
tally = 'check'(tally, "numadd(copies(0," mib") || 7, 1)", 8)
tally = 'check'(tally, "numadd(copies(' '," mib") || 5, 1)", 6)
tally = 'check'(tally, "numsub(3, copies('00'x," mib"))", 3)
tally = 'check'(tally, "numxor("nines"," nines")", 4294967295)

/* Every byte value, after a tag, before a digit and as an operand. */
do code = 0 to 255
  c = d2c(code)
  digit = pos(c, '0123456789') > 0
  space = pos(c, '090A0B0C0D20'x) > 0
  hex = pos(c, '0123456789abcdefABCDEF') > 0
  tally = 'check'(tally, "num2dec('d' || d2c("code"))", word(0 c, 1 + digit))
  tally = 'check'(tally, "num2hex('h' || d2c("code"))", word(0 translate(c), 1 + hex))
  tally = 'check'(tally, "num2dec(d2c("code"))", 0)
  if digit then expected = (c || 7) + 0
  else if space | c == '+' then expected = 7
  else if c == '-' then expected = 4294967289
  else expected = 0
  tally = 'check'(tally, "num2dec('d' || d2c("code") || 7)", expected)
  if digit then expected = c + 1
  else expected = 1
  tally = 'check'(tally, "numadd(d2c("code"), 1)", expected)
end

/* A NUL ends the number. */
tally = 'check'(tally, "num2dec('d12' || '00'x || '34')", 12)
tally = 'check'(tally, "num2dec('h' || '00'x || 'ff')", 0)
tally = 'check'(tally, "num2dec('00'x || '5')", 5)
tally = 'check'(tally, "numadd('4' || '00'x || '9', '00'x)", 4)
tally = 'check'(tally, "numadd('00'x, '00'x)", 0)

/* Signs, prefixes and whitespace with no digit after them. */
do i = 1 to words(conversions)
  f = word(conversions, i)
  do each = 1 to 8
    text = word('+ - -- +- 0x -0x +0X 0xg', each)
    tally = 'check'(tally, f"('h' || '"text"')", 0)
    tally = 'check'(tally, f"('d' || '"text"')", 0)
  end
end
tally = 'check'(tally, "numadd('-', '+')", 0)
tally = 'check'(tally, "numadd(' -', '- ')", 0)
tally = 'check'(tally, "numprod('0x', 5)", 0)
tally = 'check'(tally, "numadd('09 0D'x, '')", 0)

call numdrop
exit 'check'(tally)

/* The text of `count` arguments, each `value`, separated by commas. */
arguments: procedure
  parse arg count, value
  list = ''
  do count
    list = list || ',' value
  end
  return substr(list, 2)

/* The result after `name` in a table of names and results. */
result_for: procedure
  parse arg table, name
  at = wordpos(name, table)
  if at = 0 then return '(no result of' name 'in the table)'
  return word(table, at + 1)
