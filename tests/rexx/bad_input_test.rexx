/* Careless calls through the interpreter: argument counts from none to
   many, omitted arguments in every position, empty and 1 MiB texts,
   embedded NULs, signs and prefixes with no digit after them. Each call
   must give its defined result or SYNTAX 40, never a crash; the sanitizer
   and valgrind suites run this program to see that no call reads or
   writes where it must not. (Every byte value, in each place where a
   number is read, is in the case file that the model writes.)

   What a careless call must give is derived here from a plain call that
   the case files document: 'check'(tally, CARELESS, plain(PLAIN)) says
   that both give the same, and refusals are written out. The names come
   from functions.rexx.

   Exits 0 when every check passes. */
options noext_commands_as_funcs
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit
tally = ''

conversions = 'functions'('conversion')
operations = 'functions'('two_operand')
registrations = 'functions'('registration')

/* Argument counts: the conversion functions need one, the two-operand
   functions two, numinit and numdrop none; arguments after those a
   function reads are ignored, and any argument at all is too many for
   numinit and numdrop. */
do count = 0 to 20
  do i = 1 to words(conversions)
    f = word(conversions, i)
    if count = 0 then expected = 'SYNTAX 40'
    else expected = plain(f"('d6')")
    tally = 'check'(tally, f'('arguments(count, "'d6'")')', expected)
  end
  do i = 1 to words(operations)
    f = word(operations, i)
    if count < 2 then expected = 'SYNTAX 40'
    else expected = plain(f'(6, 6)')
    tally = 'check'(tally, f'('arguments(count, 6)')', expected)
  end
  if count = 0 then iterate
  do i = 1 to words(registrations)
    tally = 'check'(tally, word(registrations, i)'('arguments(count, 6)')', 'SYNTAX 40')
  end
end

/* An omitted argument in every position of the first two; omitted ones
   after them change nothing. */
do i = 1 to words(operations)
  f = word(operations, i)
  do each = 1 to 5
    tally = 'check'(tally, f || word('(,3) (6,) (,) (,,3) (6,,3)', each), 'SYNTAX 40')
  end
  tally = 'check'(tally, f'(6, 3, , )', plain(f'(6, 3)'))
end
do i = 1 to words(conversions)
  f = word(conversions, i)
  tally = 'check'(tally, f"(, 'd6')", 'SYNTAX 40')
  tally = 'check'(tally, f"('d6', , )", plain(f"('d6')"))
end
/* The interpreter drops trailing omitted arguments: numdrop(, ) is served. */
tally = 'check'(tally, "numdrop(, 'x')", 'SYNTAX 40')

/* Empty texts read as 0. */
do i = 1 to words(conversions)
  f = word(conversions, i)
  tally = 'check'(tally, f"('')", plain(f"('d0')"))
end
tally = 'check'(tally, "numadd('', '')", plain('numadd(0, 0)'))
tally = 'check'(tally, "numsub('', 7)", plain('numsub(0, 7)'))
tally = 'check'(tally, "numdiv(7, '')", plain('numdiv(7, 0)'))

/* Texts of 1 MiB: the conversions read 32 characters after the tag, the
   operations every digit; leading zeros and blanks count for nothing, and
   a NUL ends a number. */
mib = 2 ** 20
nines = 'copies(9,' mib')'
tally = 'check'(tally, "num2dec('d' ||" nines")", plain("num2dec('d99999999999')"))
tally = 'check'(tally, "num2hex('h' || copies(0," mib"))", plain("num2hex('h0')"))
tally = 'check'(tally, "num2dec(copies(' '," mib") || 5)", plain("num2dec('d')"))
tally = 'check'(tally, "numadd("nines", 1)", plain('numadd(99999999999, 1)'))
tally = 'check'(tally, "numdiv("nines", 1)", plain('numdiv(99999999999, 1)'))
tally = 'check'(tally, "numadd(copies(0," mib") || 7, 1)", plain('numadd(7, 1)'))
tally = 'check'(tally, "numadd(copies(' '," mib") || 5, 1)", plain('numadd(5, 1)'))
tally = 'check'(tally, "numsub(3, copies('00'x," mib"))", plain("numsub(3, '')"))
tally = 'check'(tally, "numxor("nines"," nines")", plain('numxor(99999999999, 99999999999)'))

/* A NUL ends the number. */
tally = 'check'(tally, "num2dec('d12' || '00'x || '34')", plain("num2dec('d12')"))
tally = 'check'(tally, "num2dec('h' || '00'x || 'ff')", plain("num2dec('h')"))
tally = 'check'(tally, "num2dec('00'x || '5')", plain("num2dec('d5')"))
tally = 'check'(tally, "numadd('4' || '00'x || '9', '00'x)", plain("numadd(4, '')"))
tally = 'check'(tally, "numadd('00'x, '00'x)", plain("numadd('', '')"))

/* Signs, prefixes and whitespace with no digit after them read as no
   digits at all. */
do i = 1 to words(conversions)
  f = word(conversions, i)
  do each = 1 to 8
    text = word('+ - -- +- 0x -0x +0X 0xg', each)
    tally = 'check'(tally, f"('h' || '"text"')", plain(f"('h')"))
    tally = 'check'(tally, f"('d' || '"text"')", plain(f"('d')"))
  end
end
tally = 'check'(tally, "numadd('-', '+')", plain("numadd('', '')"))
tally = 'check'(tally, "numadd(' -', '- ')", plain("numadd('', '')"))
tally = 'check'(tally, "numprod('0x', 5)", plain('numprod(0, 5)'))
tally = 'check'(tally, "numadd('09 0D'x, '')", plain("numadd('', '')"))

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

/* What the plain call arg(1) gives, which is what the careless one must
   give: a call that the case files document, never refused (if it were,
   the program would stop here with error 40). */
plain: procedure
  interpret 'return' arg(1)
