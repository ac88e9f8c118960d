/* num2dec, num2hex, num2oct and num2bin through the interpreter.

   The first character of the argument is always the base tag ("b", "o",
   "d", "h"; anything else, upper-case letters included, means decimal);
   at most 32 characters after it are read.  An all-ones value, exact or
   overflowed, comes back as ">" and the digits of 4294967294.

   Each case is an expression run with INTERPRET and the text it must give.
   Exits 0 when every check passes. */
options noext_commands_as_funcs
passed = 0
failed = 0
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit

ones31 = copies(1, 31)

/* Tags: only the four lower-case letters choose a base. */
call t "num2dec('b1010')",                   10
call t "num2dec('o777')",                    511
call t "num2dec('d255')",                    255
call t "num2dec('hff')",                     255
call t "num2dec('hFF')",                     255
call t "num2dec('255')",                     55
call t "num2dec('D255')",                    255
call t "num2dec('Hff')",                     0
call t "num2dec('B101')",                    101
call t "num2dec('O17')",                     17
call t "num2dec('x17')",                     17
call t "num2dec(' 17')",                     17
call t "num2dec('-5')",                      5
call t "num2dec('+5')",                      5

/* Output digits of each function, upper-case hex, no leading zeros. */
call t "num2hex('d255')",                    'FF'
call t "num2hex('h0x1f')",                   '1F'
call t "num2hex('o777')",                    '1FF'
call t "num2hex('b11111111')",               'FF'
call t "num2hex('habcdef')",                 'ABCDEF'
call t "num2hex('d0')",                      0
call t "num2oct('d8')",                      10
call t "num2oct('hff')",                     377
call t "num2oct('b111')",                    7
call t "num2oct('d0')",                      0
call t "num2bin('d5')",                      101
call t "num2bin('d0')",                      0
call t "num2bin('hA5')",                     10100101
call t "num2bin('o7')",                      111
call t "num2bin('d2147483648')",             1 || copies(0, 31)
call t "num2hex('d305419896')",              12345678

/* The first character that is no digit of the base ends the number. */
call t "num2dec('b1012')",                   5
call t "num2dec('b0b101')",                  0
call t "num2dec('o778')",                    63
call t "num2dec('o8')",                      0
call t "num2dec('d12abc')",                  12
call t "num2dec('dabc')",                    0
call t "num2dec('d1 2')",                    1
call t "num2dec('d1.5')",                    1
call t "num2dec('hg')",                      0
call t "num2dec('h1fg')",                    31
call t "num2dec('d1' || '00'x || '5')",      1
call t "num2dec('d' || 'A0'x || '5')",       0

/* "0x" or "0X" is skipped in base 16 only, and only before a hex digit. */
call t "num2dec('h0x1f')",                   31
call t "num2dec('h0X1F')",                   31
call t "num2dec('h0xg')",                    0
call t "num2dec('h0x')",                     0
call t "num2dec('h0x0x5')",                  0
call t "num2dec('d0x10')",                   0
call t "num2dec('o0x10')",                   0

/* Leading whitespace (tab, LF, VT, FF, CR, space) and one sign. */
call t "num2dec('d  12')",                   12
call t "num2dec('d' || '090A0B0C0D20'x || '7')", 7
call t "num2dec('h ' || '09'x || '0x10')",   16
call t "num2dec('d+7')",                     7
call t "num2dec('d-0')",                     0
call t "num2dec('d-2')",                     4294967294
call t "num2dec('d-5')",                     4294967291
call t "num2dec('d -5')",                    4294967291
call t "num2dec('d-2147483648')",            2147483648
call t "num2dec('d-4294967295')",            1
call t "num2hex('h-0x80000000')",            80000000
call t "num2dec('d- 5')",                    0
call t "num2dec('d--5')",                    0
call t "num2dec('d+-5')",                    0
call t "num2dec('d-')",                      0
call t "num2dec('d+')",                      0
call t "num2dec('d ')",                      0

/* The all-ones value: marker and the digits of 4294967294. */
call t "num2dec('d4294967294')",             4294967294
call t "num2dec('d4294967295')",             '>4294967294'
call t "num2dec('D4294967295')",             '>4294967294'
call t "num2dec('d-1')",                     '>4294967294'
call t "num2hex('h-1')",                     '>FFFFFFFE'
call t "num2hex('hFFFFFFFE')",               'FFFFFFFE'
call t "num2hex('hFFFFFFFF')",               '>FFFFFFFE'
call t "num2hex('hffffffff')",               '>FFFFFFFE'
call t "num2oct('d-1')",                     '>37777777776'
call t "num2oct('o37777777776')",            37777777776
call t "num2oct('o37777777777')",            '>37777777776'
call t "num2bin('hFFFFFFFF')",               '>' || ones31 || 0
call t "num2bin('b' || copies(1, 32))",      '>' || ones31 || 0
call t "num2bin('b' || copies(1, 31) || 0)", ones31 || 0

/* Overflow, whatever the sign, also gives the marker. */
call t "num2dec('d4294967296')",             '>4294967294'
call t "num2dec('d4294967300')",             '>4294967294'
call t "num2dec('d99999999999')",            '>4294967294'
call t "num2dec('d-4294967296')",            '>4294967294'
call t "num2dec('d99999999999abc')",         '>4294967294'
call t "num2hex('h100000000')",              '>FFFFFFFE'
call t "num2hex('hFFFFFFFFF')",              '>FFFFFFFE'
call t "num2hex('h0FFFFFFFE')",              'FFFFFFFE'
call t "num2oct('o40000000000')",            '>37777777776'
call t "num2oct('o77777777777')",            '>37777777776'
call t "num2bin('d99999999999')",            '>' || ones31 || 0

/* Only the first 32 characters after the tag are read. */
call t "num2hex('d' || copies(0, 40) || '1')", 0
call t "num2dec('d' || copies(0, 31) || '7')", 7
call t "num2dec('d' || copies(0, 32) || '7')", 0
call t "num2dec('d' || copies(0, 30) || '12')", 12
call t "num2dec('d' || copies(0, 31) || '12')", 1
call t "num2dec('d' || copies(' ', 31) || '7')", 7
call t "num2dec('d' || copies(' ', 32) || '7')", 0
call t "num2bin('b1' || copies(0, 32))",     1 || copies(0, 31)
call t "num2dec('b' || copies(1, 32) || '1')", '>4294967294'

/* Only the first argument is read. */
call t "num2dec('d5', 'd7')",                5
call t "num2dec('d5', , 'x')",               5
call t "num2hex('d255', '')",                'FF'
call t "num2bin('d5', 'd99999999999')",      101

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
