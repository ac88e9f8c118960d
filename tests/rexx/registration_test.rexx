/* Registration of the ZEPOK package: numinit makes all sixteen functions
   known to the interpreter, numdrop removes them again (itself and numinit
   included), and both refuse any argument without touching a registration.

   Run by ctest with regina, REGINA_ADDON_DIR pointing at libZEPOK.so.
   Exits 0 when every check passes. */
options noext_commands_as_funcs
passed = 0
failed = 0

names = 'num2dec num2hex num2oct num2bin numinit numdrop',
        'numadd numsub numprod numdiv nummod',
        'numor numand numxor numshl numshr'
others = delword(names, 5, 2)        /* the fourteen besides numinit/numdrop */

call check "RxFuncAdd('numinit', 'ZEPOK', 'numinit')",,
           RxFuncAdd('numinit', 'ZEPOK', 'numinit'), 0
call check_registered names, 'numinit', 'only numinit, before numinit runs'

/* A refused numinit registers nothing. */
call check "numinit('')", try("numinit('')"), 'SYNTAX 40'
call check "numinit('x', 'y')", try("numinit('x', 'y')"), 'SYNTAX 40'
call check_registered names, 'numinit', 'after the refused numinit calls'

/* numinit answers with an empty string, as often as it is called. */
call check 'numinit()', try('numinit()'), 'OK '
call check_registered names, names, 'after numinit'
call check 'numinit() again', try('numinit()'), 'OK '
call check_registered names, names, 'after the second numinit'
call check "num2hex('d255') after numinit", try("num2hex('d255')"), 'OK FF'
call check 'numadd(40, 2) after numinit', try('numadd(40, 2)'), 'OK 42'

/* A refused numdrop deregisters nothing. */
call check "numdrop('')", try("numdrop('')"), 'SYNTAX 40'
call check "numdrop(1, 2)", try("numdrop(1, 2)"), 'SYNTAX 40'
call check_registered names, names, 'after the refused numdrop calls'

/* numdrop removes all sixteen, numinit and numdrop among them. */
call check 'numdrop()', try('numdrop()'), 'OK '
call check_registered names, '', 'after numdrop'
call check 'numadd(1, 2) after numdrop', try('numadd(1, 2)'), 'SYNTAX 43'
call check 'numinit() after numdrop', try('numinit()'), 'SYNTAX 43'

/* numdrop works when nothing else is registered. */
call RxFuncAdd 'numdrop', 'ZEPOK', 'numdrop'
call check 'numdrop() with only numdrop registered', try('numdrop()'), 'OK '
call check_registered names, '', 'after the lone numdrop'

/* The package can be loaded again after numdrop. */
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call check 'numinit() after reloading', try('numinit()'), 'OK '
call check_registered names, names, 'after reloading'
call check "num2bin('d5') after reloading", try("num2bin('d5')"), 'OK 101'
call numdrop

say passed 'passed,' failed 'failed'
exit failed > 0

/* Checks that exactly the names in `expected` (out of `all`) are known. */
check_registered: procedure expose passed failed
  parse arg all, expected, when
  do i = 1 to words(all)
    name = word(all, i)
    got = word('unregistered registered', 1 + (RxFuncQuery(name) = 0))
    want = word('unregistered registered', 1 + (wordpos(name, expected) > 0))
    call check 'RxFuncQuery('''name''')' when, got, want
  end
  return

/* Runs a REXX expression; 'OK result', or 'SYNTAX rc' when it fails. */
try: procedure
  parse arg expression
  signal on syntax name try_failed
  interpret 'r =' expression
  return 'OK' r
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
