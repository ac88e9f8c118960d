/* The ten two-operand functions through the interpreter: numadd, numsub,
   numprod, numdiv, nummod, numor, numand, numxor, numshl, numshr.

   Arguments are decimal texts read as unsigned 32-bit values (negative
   numbers as their two's complement); arithmetic wraps modulo 2**32.  An
   overflowing argument gives 4294967295 from numadd, numsub, numprod,
   numor, numand and numxor; numdiv, nummod, numshl and numshr compute with
   4294967295 instead.  A zero divisor gives 4294967295.

   Each case is an expression run with INTERPRET and the text it must give.
   Exits 0 when every check passes. */
options noext_commands_as_funcs
passed = 0
failed = 0
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit

/* Reading a decimal argument. */
call t "numadd('  42', 0)",                  42
call t "numadd('09'x || '8', 1)",            9
call t "numadd('+7', 0)",                    7
call t "numadd('12abc', 0)",                 12
call t "numadd('abc', 5)",                   5
call t "numadd('', '')",                     0
call t "numadd('-0', 0)",                    0
call t "numadd('- 5', 0)",                   0
call t "numadd('--5', 0)",                   0
call t "numadd('1e2', 5)",                   6
call t "numadd('0x10', 0)",                  0
call t "numadd('ff', 0)",                    0
call t "numadd('1' || '00'x || '9', 0)",     1
call t "numadd(copies(0, 40) || 42, 0)",     42
call t "numadd(4294967295, 0)",              4294967295

call t "numadd(2, 3)",                       5
call t "numadd(4294967295, 1)",              0
call t "numadd(-1, 2)",                      1
call t "numadd(2147483648, 2147483648)",     0
call t "numadd(4294967295, 4294967295)",     4294967294

/* numsub: absolute difference in 32-bit two's complement. */
call t "numsub(5, 3)",                       2
call t "numsub(3, 5)",                       2
call t "numsub(7, 7)",                       0
call t "numsub(1, 4294967295)",              2
call t "numsub(-5, 5)",                      10
call t "numsub(0, 2147483648)",              2147483648
call t "numsub(2147483648, 0)",              2147483648
call t "numsub(0, 2147483647)",              2147483647
call t "numsub(0, 2147483649)",              2147483647
call t "numsub(2147483649, 0)",              2147483647
call t "numsub(4294967295, 0)",              1

call t "numprod(3, 5)",                      15
call t "numprod(65536, 65536)",              0
call t "numprod(65537, 65537)",              131073
call t "numprod(-1, -1)",                    1
call t "numprod(4294967295, 2)",             4294967294
call t "numprod(0, 4294967295)",             0

call t "numdiv(7, 2)",                       3
call t "numdiv(2, 7)",                       0
call t "numdiv(-1, 2)",                      2147483647
call t "numdiv(100, -1)",                    0
call t "numdiv(4294967295, 4294967295)",     1
call t "nummod(7, 2)",                       1
call t "nummod(-1, 10)",                     5
call t "nummod(10, -1)",                     10
call t "nummod(4294967295, 65536)",          65535

/* A zero divisor, however it is written. */
call t "numdiv(5, 0)",                       4294967295
call t "numdiv(0, 0)",                       4294967295
call t "numdiv(5, 'abc')",                   4294967295
call t "numdiv(5, '-0')",                    4294967295
call t "nummod(5, 0)",                       4294967295
call t "nummod(0, 0)",                       4294967295
call t "nummod(5, '')",                      4294967295

call t "numor(12, 3)",                       15
call t "numor(2147483648, 1)",               2147483649
call t "numand(12, 10)",                     8
call t "numand(-1, 255)",                    255
call t "numand(4294967295, 0)",              0
call t "numxor(12, 10)",                     6
call t "numxor(5, 5)",                       0
call t "numxor(-1, 1)",                      4294967294

/* Shifts: counts above 32 (read unsigned) act as 32. */
call t "numshl(1, 31)",                      2147483648
call t "numshl(3, 31)",                      2147483648
call t "numshl(1, 32)",                      0
call t "numshl(1, 33)",                      0
call t "numshl(1, 100)",                     0
call t "numshl(1, -1)",                      0
call t "numshl(5, 0)",                       5
call t "numshl(4294967295, 0)",              4294967295
call t "numshl(4294967295, 4)",              4294967280
call t "numshr(256, 4)",                     16
call t "numshr(4294967295, 1)",              2147483647
call t "numshr(-1, 31)",                     1
call t "numshr(3000000000, 1)",              1500000000
call t "numshr(1, 32)",                      0
call t "numshr(-1, 32)",                     0
call t "numshr(-1, 100)",                    0
call t "numshr(-1, -1)",                     0
/* ... and a right shift by 0 gives the absolute value, as numsub does. */
call t "numshr(12345, 0)",                   12345
call t "numshr(2147483647, 0)",              2147483647
call t "numshr(2147483648, 0)",              2147483648
call t "numshr(2147483649, 0)",              2147483647
call t "numshr(3000000000, 0)",              1294967296
call t "numshr(4294967295, 0)",              1

/* Overflowing arguments: error value from the six functions that check. */
call t "numadd(99999999999, 1)",             4294967295
call t "numadd(1, 99999999999)",             4294967295
call t "numadd(4294967296, 0)",              4294967295
/* Quoted: an unquoted -99999999999 is REXX arithmetic, giving -1.00000000E+11. */
call t "numadd('-99999999999', 1)",          4294967295
call t "numadd('99999999999x', 1)",          4294967295
call t "numsub(99999999999, 0)",             4294967295
call t "numsub(0, 99999999999)",             4294967295
call t "numprod(99999999999, 0)",            4294967295
call t "numprod(0, 4294967296)",             4294967295
call t "numor(99999999999, 0)",              4294967295
call t "numand(99999999999, 0)",             4294967295
call t "numand(0, 99999999999)",             4294967295
call t "numxor(99999999999, 99999999999)",   4294967295
/* ... and the saturated value 4294967295 in the other four. */
call t "numdiv(99999999999, 2)",             2147483647
call t "numdiv(10, 99999999999)",            0
call t "numdiv(99999999999, 0)",             4294967295
call t "nummod(99999999999, 10)",            5
call t "numshl(99999999999, 1)",             4294967294
call t "numshl(1, 99999999999)",             0
call t "numshr(99999999999, 1)",             2147483647
call t "numshr(99999999999, 0)",             1
/* An overflow does not outlast its call. */
call t "numor(99999999999, 1)",              4294967295
call t "numor(1, 2)",                        3
call t "numand(4294967296, 1)",              4294967295
call t "numand(3, 1)",                       1

/* Arguments after the second are not read. */
call t "numadd(1, 2, 3)",                    3
call t "numadd(1, 2, 99999999999)",          3
call t "numsub(5, 3, , 7)",                  2
call t "numdiv(7, 2, 0)",                    3
call t "numshl(1, 4, 'x', 'y')",             16

/* Fewer than two arguments are refused. */
functions = 'numadd numsub numprod numdiv nummod',
            'numor numand numxor numshl numshr'
do i = 1 to words(functions)
  f = word(functions, i)
  call t f"(1)",                             'SYNTAX 40'
  call t f"()",                              'SYNTAX 40'
end

call numdrop
say passed 'passed,' failed 'failed'
exit failed > 0

/* One case: the expression must give exactly `expected`. */
t: procedure expose passed failed
  parse arg expression, expected
  call check expression, try(expression), expected
  return

/* Runs a REXX expression; its result, or 'SYNTAX rc' when it fails. */
try: procedure
  parse arg expression
  signal on syntax name try_failed
  interpret 'r =' expression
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
