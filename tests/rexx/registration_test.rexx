/* Registration of the ZEPOK package: numinit makes every function of the
   package known to the interpreter, numdrop removes them again (itself and
   numinit included), and both refuse any argument without touching a
   registration. The names come from functions.rexx.

   Where the interpreter has its own say, the test takes its answer.
   ooRexx keeps registrations in its rxapi daemon, for all programs of the
   user, so the test starts by dropping every name, before it loads any
   of them. ooRexx loads ZEPOK as a package, whole: RxFuncAdd of one
   function gives all of them, and a program that ends in ::requires
   'ZEPOK' LIBRARY has them from its first line; numinit and numdrop then
   have nothing to do, and all stay known, and work, after numdrop. Regina
   knows only what numinit registered, and forgets all of them at numdrop.

   Exits 0 when every check passes. */
options noext_commands_as_funcs
names = 'functions'()
tally = ''
parse version host .
oorexx = pos('ooRexx', host) > 0
/* What the interpreter knows: at the start (ooRexx: all of them where this
   program has them from ::requires), after the first RxFuncAdd, and after
   numdrop. */
required = 0
if oorexx then interpret "required = .context~package~findRoutine('numinit') \== .nil"
start = ''
if required then start = names
if oorexx then do
  first = names
  kept = names
end
else do
  first = 'numinit'
  kept = ''
end

/* A known start: none of them registered, but for ::requires. */
do i = 1 to words(names)
  call RxFuncDrop word(names, i)
end
before = tally
call check_registered start, 'at the start, after dropping them all'
if word(tally 0 0, 2) > word(before 0 0, 2) then
  say 'The interpreter keeps registrations of an earlier program that it',
      'would not drop: run this test with a registry of its own.'

tally = 'check'(tally, "RxFuncAdd('numinit', 'ZEPOK', 'numinit')", 0)
call check_registered first, 'before numinit runs'

/* A refused numinit registers nothing. */
tally = 'check'(tally, "numinit('')", 'SYNTAX 40')
tally = 'check'(tally, "numinit('x', 'y')", 'SYNTAX 40')
call check_registered first, 'after the refused numinit calls'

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

/* numdrop removes all of them, numinit and numdrop among them (ooRexx
   keeps the package it has loaded). */
tally = 'check'(tally, 'numdrop()', '')
call check_registered kept, 'after numdrop'
if oorexx then do
  tally = 'check'(tally, 'numadd(1, 2) /* after numdrop */', 3)
  tally = 'check'(tally, 'numinit() /* after numdrop */', '')
end
else do
  tally = 'check'(tally, 'numadd(1, 2) /* after numdrop */', 'SYNTAX 43')
  tally = 'check'(tally, 'numinit() /* after numdrop */', 'SYNTAX 43')
end

/* numdrop works when nothing else is registered (in ooRexx: with the
   package loaded as it was). */
call RxFuncAdd 'numdrop', 'ZEPOK', 'numdrop'
tally = 'check'(tally, 'numdrop() /* with only numdrop registered */', '')
call check_registered kept, 'after the lone numdrop'

/* The package can be loaded again after numdrop. */
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
tally = 'check'(tally, 'numinit() /* after reloading */', '')
call check_registered names, 'after reloading'
tally = 'check'(tally, "num2bin('d5') /* after reloading */", 101)
call numdrop

exit 'check'(tally)

/* Checks that of all the names exactly those in `expected` are known. */
check_registered: procedure expose names tally
  parse arg expected, when
  do i = 1 to words(names)
    name = word(names, i)
    got = word('unregistered registered', 1 + (RxFuncQuery(name) = 0))
    want = word('unregistered registered', 1 + (wordpos(name, expected) > 0))
    tally = 'check'(tally, 'RxFuncQuery('''name''')' when, want, got)
  end
  return
