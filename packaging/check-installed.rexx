/* Loads the ZEPOK package by its name alone, as a user's program does, and
   checks a few results of each kind. Exits 0 when all are right, 1 when a
   result is wrong, and with SYNTAX 43 when the interpreter cannot find
   the library at all.
     regina check-installed.rexx */
options noext_commands_as_funcs
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit
failed = 0
call check "num2hex('d255')", num2hex('d255'), 'FF'
call check "num2dec('hff')", num2dec('hff'), '255'
call check "num2bin('o17')", num2bin('o17'), '1111'
call check "num2oct('d-1')", num2oct('d-1'), '>37777777776'
call check 'numadd(4294967295, 1)', numadd(4294967295, 1), '0'
call check 'numsub(3, 5)', numsub(3, 5), '2'
call check 'numdiv(7, 0)', numdiv(7, 0), '4294967295'
call check 'numshl(1, 31)', numshl(1, 31), '2147483648'
call numdrop
call check "RxFuncQuery('numadd') after numdrop", RxFuncQuery('numadd'), 1
if failed = 0 then say 'ZEPOK loaded and working'
exit failed > 0

check: procedure expose failed
  parse arg call, got, expected
  if got \== expected then do
    failed = failed + 1
    say 'FAIL' call': got "'got'", expected "'expected'"'
  end
  return
