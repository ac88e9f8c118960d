/* What a ZEPOK call costs a REXX program. For each of the sixteen
   functions, times n calls of it next to
     - nopcall from libZEPOKNOP.so with the same arguments, an external
       function that does nothing: the floor set by the interpreter's own
       call machinery;
     - the nearest plain REXX that gets the same result with built-ins and
       operators;
   each less the cost of the bare loop. Repeats the whole round and
   reports medians, in nanoseconds per call.

   usage: regina interpreter_bench.rexx [calls [rounds]]
   LD_LIBRARY_PATH must hold libZEPOK.so and libZEPOKNOP.so. Exits 1 when
   a plain REXX equivalent does not give the ZEPOK result. */
options noext_commands_as_funcs
parse arg calls rounds .
if calls = '' then calls = 100000
if rounds = '' then rounds = 5
numeric digits 20               /* the plain products need 20 digits */

names = 'num2dec num2hex num2oct num2bin numinit numdrop',
        'numadd numsub numprod numdiv nummod',
        'numor numand numxor numshl numshr'
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit
call RxFuncAdd 'nopcall', 'ZEPOKNOP', 'nopcall'

/* name, arguments, plain REXX (leaves its result in x), single: whether
   that is one built-in or operator */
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
           plain.c = "do k = 1 to 16; x = RxFuncAdd(word(names, k), 'ZEPOK', word(names, k)); end; x = ''"
/* numdrop takes itself away, so every variant puts it back (after
   dropping it, where it was not dropped by the call) */
c = c + 1; case.c = 'numdrop'; args.c = ''; single.c = 0
           plain.c = "do k = 1 to 16; x = RxFuncDrop(word(names, k)); end; x = ''"
           again.c = "; r = RxFuncAdd('numdrop', 'ZEPOK', 'numdrop')"
           nopagain.c = "; r = RxFuncDrop('numdrop')" || again.c
c = c + 1; case.c = 'numadd'; args.c = '4000000000, 294967295'; single.c = 0
           plain.c = 'x = (4000000000 + 294967295) // 4294967296'
c = c + 1; case.c = 'numsub'; args.c = '1, 4294967295'; single.c = 0
           plain.c = 'x = (1 - 4294967295) // 4294967296; if x < 0 then x = x + 4294967296;',
                     'if x >= 2147483648 then x = 4294967296 - x'
c = c + 1; case.c = 'numprod'; args.c = '65535, 65537'; single.c = 0
           plain.c = 'x = 65535 * 65537 // 4294967296'
c = c + 1; case.c = 'numdiv'; args.c = '4294967294, 7'; single.c = 1
           plain.c = 'x = 4294967294 % 7'
c = c + 1; case.c = 'nummod'; args.c = '4294967294, 1000'; single.c = 1
           plain.c = 'x = 4294967294 // 1000'
c = c + 1; case.c = 'numor'; args.c = '3221225472, 12345'; single.c = 0
           plain.c = 'x = c2d(bitor(d2c(3221225472, 4), d2c(12345, 4)))'
c = c + 1; case.c = 'numand'; args.c = '4294967294, 65535'; single.c = 0
           plain.c = 'x = c2d(bitand(d2c(4294967294, 4), d2c(65535, 4)))'
c = c + 1; case.c = 'numxor'; args.c = '4294967295, 1431655765'; single.c = 0
           plain.c = 'x = c2d(bitxor(d2c(4294967295, 4), d2c(1431655765, 4)))'
c = c + 1; case.c = 'numshl'; args.c = '1, 31'; single.c = 0
           plain.c = 'x = 1 * 2**31 // 4294967296'
c = c + 1; case.c = 'numshr'; args.c = '4294967295, 1'; single.c = 0
           plain.c = 'x = 4294967295 % 2**1; if x >= 2147483648 then x = 4294967296 - x'
cases = c
do c = 1 to cases
  /* numinit and numdrop are called once a program, not once a record */
  n.c = calls
  if wordpos(case.c, 'numinit numdrop') > 0 then n.c = max(1, calls % 100)
  zcall = 'x =' case.c'('args.c')'
  ncall = 'x = nopcall('args.c')'
  if symbol('again.'c) = 'LIT' then do
    again.c = ''
    nopagain.c = ''
  end
  zepok.c = zcall || again.c
  nopcall.c = ncall || nopagain.c
  plainrun.c = plain.c || again.c
end

/* Every plain equivalent must give what ZEPOK gives. */
bad = 0
do c = 1 to cases
  interpret zepok.c
  expected = x
  interpret plainrun.c
  if x \== expected then do
    say case.c'('args.c'): ZEPOK gives "'expected'", the plain REXX "' || x || '"'
    bad = 1
  end
  call reload
end
if bad then exit 1

/* One timing = n runs of a loop body, in seconds. */
do r = 1 to rounds
  do c = 1 to cases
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
say left('call', 34) right('ZEPOK', 8) right('no-op', 8) right('REXX', 8),
    right('ZEPOK/no-op', 12) right('ZEPOK/REXX', 11) ' plain REXX'
worst_floor = 0
do c = 1 to cases
  loop = median('loop.'c, rounds)
  lib = per_call(median('lib.'c, rounds) - loop, n.c)
  nop = per_call(median('nop.'c, rounds) - loop, n.c)
  rexx = per_call(median('rexx.'c, rounds) - loop, n.c)
  floor_ratio = lib / max(nop, 1)
  parse var plain.c . '=' shown
  if length(shown) > 40 then shown = left(shown, 37)'...'
  if single.c then shown = shown '(one built-in)'
  say left(case.c'('args.c')', 34) right(format(lib, , 0), 8) right(format(nop, , 0), 8),
      right(format(rexx, , 0), 8) right(format(floor_ratio, , 2), 12),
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
