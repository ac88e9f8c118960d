/* Registration of the ZEPOK package: numinit makes all sixteen functions
   known to the interpreter, numdrop removes them again (itself and numinit
   included), and both refuse any argument without touching a registration.
   The names come from tests/functions.txt.

   Where the interpreter has its own say, the test takes its answer.
   ooRexx keeps registrations in its rxapi daemon, for all programs of the
   user, so the test starts by dropping the sixteen names, before it loads
   any of them, and checks that none is left. After numdrop, ooRexx still
   knows the functions that the program has called, and a name registered
   twice until it is dropped twice: there the test judges numdrop's answer
   (an empty string, no error) and shows what ooRexx kept. Regina forgets
   all sixteen, and the test checks that it does.

   Exits 0 when every check passes. */
options noext_commands_as_funcs
names = 'functions'()
tally = ''
parse version host .
oorexx = pos('ooRexx', host) > 0

/* A known start: none of the sixteen registered. */
do i = 1 to words(names)
  call RxFuncDrop word(names, i)
end
before = tally
call check_registered '', 'at the start, after dropping the sixteen'
if word(tally 0 0, 2) > word(before 0 0, 2) then
  say 'The interpreter keeps registrations of an earlier program that it',
      'would not drop: run this test with a registry of its own.'

tally = 'check'(tally, "RxFuncAdd('numinit', 'ZEPOK', 'numinit')", 0)
call check_registered 'numinit', 'only numinit, before numinit runs'

/* A refused numinit registers nothing. */
tally = 'check'(tally, "numinit('')", 'SYNTAX 40')
tally = 'check'(tally, "numinit('x', 'y')", 'SYNTAX 40')
call check_registered 'numinit', 'after the refused numinit calls'

/* numinit answers with an empty string, as often as it is called. */
tally = 'check'(tally, 'numinit()', '')
call check_registered names, 'after numinit'
tally = 'check'(tally, 'numinit() /* again */', '')
call check_registered names, 'after the second numinit'
tally = 'check'(tally, "num2hex('d255') /* after numinit */", 'FF')
tally = 'check'(tally, 'numadd(40, 2) /* after numinit */', 42)

/* A refused numdrop deregisters nothing. */
tally = 'check'(tally, "numdrop('')", 'SYNTAX 40')
tally = 'check'(tally, 'numdrop(1, 2)', 'SYNTAX 40')
call check_registered names, 'after the refused numdrop calls'

/* numdrop removes all sixteen, numinit and numdrop among them. ooRexx
   counts registrations (numinit ran twice here) and keeps the functions
   that the program has called: there numdrop's answer is judged, and what
   ooRexx still knows is shown. */
tally = 'check'(tally, 'numdrop()', '')
if oorexx then call show_registered 'after numdrop'
else do
  call check_registered '', 'after numdrop'
  tally = 'check'(tally, 'numadd(1, 2) /* after numdrop */', 'SYNTAX 43')
  tally = 'check'(tally, 'numinit() /* after numdrop */', 'SYNTAX 43')
end

/* numdrop works when nothing else is registered (in ooRexx: nothing but
   what it kept). */
call RxFuncAdd 'numdrop', 'ZEPOK', 'numdrop'
tally = 'check'(tally, 'numdrop() /* with only numdrop registered */', '')
if oorexx then call show_registered 'after the lone numdrop'
else call check_registered '', 'after the lone numdrop'

/* The package can be loaded again after numdrop. */
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
tally = 'check'(tally, 'numinit() /* after reloading */', '')
call check_registered names, 'after reloading'
tally = 'check'(tally, "num2bin('d5') /* after reloading */", 101)
call numdrop

exit 'check'(tally)

/* Checks that of all sixteen exactly the names in `expected` are known. */
check_registered: procedure expose names tally
  parse arg expected, when
  do i = 1 to words(names)
    name = word(names, i)
    got = word('unregistered registered', 1 + (RxFuncQuery(name) = 0))
    want = word('unregistered registered', 1 + (wordpos(name, expected) > 0))
    tally = 'check'(tally, 'RxFuncQuery('''name''')' when, want, got)
  end
  return

/* Says which of the sixteen the interpreter still knows: its own answer,
   which the test does not judge. */
show_registered: procedure expose names
  parse arg when
  known = ''
  do i = 1 to words(names)
    if RxFuncQuery(word(names, i)) = 0 then known = known word(names, i)
  end
  if known == '' then known = ' none'
  say 'known to the interpreter' when':'known
  return
