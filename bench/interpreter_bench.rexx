/* What a ZEPOK call costs a REXX program, measured two ways against the
   interpreter's own cost of an external call: nopcall from libZEPOKNOP.so,
   given the same arguments, reads nothing and returns a result of the
   same length.

     regina ./interpreter_bench.rexx time [calls [rounds]]
       nanoseconds per call of each case, of nopcall, and of the nearest
       plain REXX that gets the same result with built-ins and operators;
       medians of the rounds, the bare loop subtracted
     regina ./interpreter_bench.rexx count [calls]
       run under valgrind --tool=callgrind: for each case one callgrind
       dump of `calls` calls ("zepok CASE"), one of as many calls of
       nopcall ("floor CASE"), and one of the bare loop ("loop"), which
       bench/tables.py turns into instructions per call

   LD_LIBRARY_PATH must hold libZEPOK.so and libZEPOKNOP.so. Exits 1 when
   a plain REXX equivalent does not give the ZEPOK result. */
options noext_commands_as_funcs
parse arg mode calls rounds .
if mode = '' then mode = 'time'
if calls = '' then calls = 100000
if rounds = '' then rounds = 5
numeric digits 20               /* the plain products need 20 digits */

call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit
do f = 1 to words('nopcall nopsize nopzero nopdump')
  name = word('nopcall nopsize nopzero nopdump', f)
  call RxFuncAdd name, 'ZEPOKNOP', name
end

/* function, arguments, plain REXX (leaves its result in x), single:
   whether that is one built-in or operator */
c = 0
c = c + 1; case.c = 'num2dec'; args.c = "'hFFFFFFFE'"; single.c = 1
           plain.c = "x = x2d('FFFFFFFE')"
c = c + 1; case.c = 'num2hex'; args.c = "'d4294967294'"; single.c = 1
           plain.c = 'x = d2x(4294967294)'
c = c + 1; case.c = 'num2oct'; args.c = "'d4294967294'"; single.c = 0
           plain.c = "v = 4294967294; x = ''; do while v > 0; x = v // 8 || x; v = v % 8; end"
c = c + 1; case.c = 'num2bin'; args.c = "'d4294967294'"; single.c = 0
           plain.c = "x = strip(x2b(d2x(4294967294)), 'L', 0)"
c = c + 1; case.c = 'numinit'; args.c = ''; single.c = 0
           plain.c = "do k = 1 to words(names); x = RxFuncAdd(word(names, k), 'ZEPOK', word(names, k)); end; x = ''"
/* numdrop takes itself away, so every variant puts it back (after
   dropping it, where it was not dropped by the call) */
c = c + 1; case.c = 'numdrop'; args.c = ''; single.c = 0
           plain.c = "do k = 1 to words(names); x = RxFuncDrop(word(names, k)); end; x = ''"
           again.c = "; r = RxFuncAdd('numdrop', 'ZEPOK', 'numdrop')"
           nopagain.c = "; r = RxFuncDrop('numdrop')" || again.c
c = c + 1; case.c = 'numadd'; args.c = '4000000000, 294967295'; single.c = 0
           plain.c = 'x = (4000000000 + 294967295) // 4294967296'
c = c + 1; case.c = 'numsub'; args.c = '1, 4294967295'; single.c = 0
           plain.c = 'x = (1 - 4294967295) // 4294967296; if x < 0 then x = x + 4294967296;',
                     'if x >= 2147483648 then x = 4294967296 - x'
c = c + 1; case.c = 'numsub'; args.c = '4294967294, 1234567890'; single.c = 0
           plain.c = 'x = (4294967294 - 1234567890) // 4294967296; if x < 0 then x = x + 4294967296;',
                     'if x >= 2147483648 then x = 4294967296 - x'
c = c + 1; case.c = 'numprod'; args.c = '12345, 678'; single.c = 0
           plain.c = 'x = 12345 * 678 // 4294967296'
c = c + 1; case.c = 'numprod'; args.c = '65535, 65537'; single.c = 0
           plain.c = 'x = 65535 * 65537 // 4294967296'
c = c + 1; case.c = 'numdiv'; args.c = '4294967294, 7'; single.c = 1
           plain.c = 'x = 4294967294 % 7'
c = c + 1; case.c = 'nummod'; args.c = '4294967294, 1000'; single.c = 1
           plain.c = 'x = 4294967294 // 1000'
c = c + 1; case.c = 'nummod'; args.c = '4294967294, 1234567890'; single.c = 1
           plain.c = 'x = 4294967294 // 1234567890'
c = c + 1; case.c = 'numor'; args.c = '3221225472, 12345'; single.c = 0
           plain.c = 'x = c2d(bitor(d2c(3221225472, 4), d2c(12345, 4)))'
c = c + 1; case.c = 'numand'; args.c = '4294967294, 65535'; single.c = 0
           plain.c = 'x = c2d(bitand(d2c(4294967294, 4), d2c(65535, 4)))'
c = c + 1; case.c = 'numand'; args.c = '12345, 678'; single.c = 0
           plain.c = 'x = c2d(bitand(d2c(12345, 4), d2c(678, 4)))'
c = c + 1; case.c = 'numxor'; args.c = '4294967295, 1431655765'; single.c = 0
           plain.c = 'x = c2d(bitxor(d2c(4294967295, 4), d2c(1431655765, 4)))'
c = c + 1; case.c = 'numshl'; args.c = '1, 31'; single.c = 0
           plain.c = 'x = 1 * 2**31 // 4294967296'
c = c + 1; case.c = 'numshr'; args.c = '4294967295, 1'; single.c = 0
           plain.c = 'x = 4294967295 % 2**1; if x >= 2147483648 then x = 4294967296 - x'
cases = c
names = ''
do c = 1 to cases
  if wordpos(case.c, names) = 0 then names = names case.c
  if symbol('again.'c) = 'LIT' then do
    again.c = ''
    nopagain.c = ''
  end
  call_text.c = case.c'('args.c')'
  zepok.c = 'x =' call_text.c || again.c
  nopcall.c = 'x = nopcall('args.c')' || nopagain.c
  plainrun.c = plain.c || again.c
  /* numinit and numdrop are called once a program, not once a record */
  n.c = calls
  if wordpos(case.c, 'numinit numdrop') > 0 then n.c = max(1, calls % 100)
end
names = strip(names)

/* Every plain equivalent must give what ZEPOK gives; nopcall is given the
   length of the ZEPOK result. */
bad = 0
do c = 1 to cases
  interpret zepok.c
  length.c = length(x)
  interpret plainrun.c
  plain_result = x
  interpret zepok.c
  if plain_result \== x then do
    say call_text.c': ZEPOK gives "' || x || '", the plain REXX "' || plain_result || '"'
    bad = 1
  end
  call reload
end
if bad then exit 1

if mode = 'count' then do
  call nopzero
  interpret 'do' calls'; end'
  call nopdump 'loop' calls
  do c = 1 to cases
    call nopsize length.c
    interpret nopcall.c          /* resolve the library before counting */
    call reload
    call nopzero
    interpret 'do' n.c';' zepok.c'; end'
    call nopdump 'zepok' n.c call_text.c
    call reload
    call nopzero
    interpret 'do' n.c';' nopcall.c'; end'
    call nopdump 'floor' n.c call_text.c
    call reload
  end
  exit 0
end

/* One timing = n runs of a loop body, in seconds. */
do r = 1 to rounds
  do c = 1 to cases
    call nopsize length.c
    loop.c.r = timed("x = ''", n.c)
    nop.c.r = timed(nopcall.c, n.c)
    lib.c.r = timed(zepok.c, n.c)
    call reload
    rexx.c.r = timed(plainrun.c, n.c)
    call reload
  end
end

say 'ns per call, median of' rounds 'rounds of' calls 'calls (numinit, numdrop:' max(1, calls % 100)'),',
    'bare loop subtracted'
say left('call', 38) right('ZEPOK', 8) right('no-op', 8) right('REXX', 8),
    right('ZEPOK/no-op', 12) right('ZEPOK/REXX', 11) ' plain REXX'
do c = 1 to cases
  loop = median('loop.'c, rounds)
  lib = per_call(median('lib.'c, rounds) - loop, n.c)
  nop = per_call(median('nop.'c, rounds) - loop, n.c)
  rexx = per_call(median('rexx.'c, rounds) - loop, n.c)
  parse var plain.c . '=' shown
  if length(shown) > 40 then shown = left(shown, 37)'...'
  if single.c then shown = shown '(one built-in)'
  say left(call_text.c, 38) right(format(lib, , 0), 8) right(format(nop, , 0), 8),
      right(format(rexx, , 0), 8) right(format(lib / max(nop, 1), , 2), 12),
      right(format(lib / max(rexx, 1), , 2), 11) ' 'strip(shown)
end
exit 0

/* Registers the package again, after numdrop took it away. */
reload:
  call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
  call numinit
  return

timed: procedure expose names
  parse arg body, n
  code = 'do i = 1 to' n';' body'; end'
  call time 'R'
  interpret code
  return time('E')

per_call: return arg(1) * 1e9 / arg(2)

/* The median of stem.1 .. stem.n, where stem is the name given. */
median: procedure expose loop. nop. lib. rexx.
  parse arg stem, n
  do i = 1 to n
    v.i = value(stem'.'i)
  end
  do i = 2 to n
    t = v.i
    do j = i - 1 to 1 by -1 while v.j > t
      k = j + 1
      v.k = v.j
    end
    k = j + 1
    v.k = t
  end
  m = (n + 1) % 2
  return v.m
