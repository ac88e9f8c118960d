/* What a ZEPOK call costs a REXX program, measured against the
   interpreter's own cost of an external call: nopcall from libZEPOKNOP.so,
   given the same arguments, reads nothing and returns a result of the
   same length. The calls are those of calls.txt beside this program, or
   of the file that the environment variable ZEPOK_BENCH_CALL_FILE names
   (written as calls.txt is), each with the plain REXX that gets the same
   result with built-ins and operators.

     regina ./interpreter_bench.rexx time [calls [rounds [loading]]]
       nanoseconds per call of each case, of nopcall, and of the plain
       REXX; medians of the rounds, the bare loop subtracted
     regina ./interpreter_bench.rexx program FILE [calls [loading]]
       writes the REXX program FILE, to be run under valgrind
       --tool=callgrind: for each case and each of two loops, a plain
       loop (do i = 1 to n; x = numadd(a, b); end) and the same loop
       inside interpret, one callgrind dump of `calls` calls ("zepok LOOP
       N CALL"), one of as many calls of nopcall ("floor LOOP N CALL"),
       and one of the bare loop ("loop LOOP N"), which bench/tables.py
       turns into instructions per call

   A call without arguments registers or removes the package's functions,
   which a program does once and not once a record: it is made a
   hundredth as often. A call that takes its own function away is followed,
   in every variant, by registering that function again (the floor drops
   it first, so that it does the same work).

   `loading` says how both libraries are loaded: rxfuncadd (the default)
   with RxFuncAdd, function by function; requires, in ooRexx only, as by
   ::requires 'ZEPOK' LIBRARY and ::requires 'ZEPOKNOP' LIBRARY, into this
   program's namespace (the program written has the two directives).

   LD_LIBRARY_PATH must hold libZEPOK.so and libZEPOKNOP.so. Exits 1 when
   a plain REXX equivalent does not give the ZEPOK result. */
options noext_commands_as_funcs
parse arg mode rest
select
  when mode = '' | mode = 'time' then parse var rest calls rounds loading .
  when mode = 'program' then parse var rest file calls loading .
  otherwise
    say 'usage: regina interpreter_bench.rexx time [calls [rounds [loading]]] | program FILE [calls [loading]]'
    exit 2
end
if calls = '' then calls = 100000
if symbol('rounds') \= 'VAR' | rounds = '' then rounds = 5
if loading = '' then loading = 'rxfuncadd'
if wordpos(loading, 'rxfuncadd requires') = 0 then do
  say 'loading: rxfuncadd or requires, not' loading
  exit 2
end
numeric digits 20               /* the plain products need 20 digits */
nops = 'nopcall nopsize nopzero nopdump'

call read_table
if loading = 'requires' then
  do l = 1 to 2
    library = word('ZEPOK ZEPOKNOP', l)
    interpret ".context~package~addPackage(.package~new('"library"', ""::requires '"library"' LIBRARY""))"
  end
call reload
if loading = 'rxfuncadd' then
  do f = 1 to words(nops)
    call RxFuncAdd word(nops, f), 'ZEPOKNOP', word(nops, f)
  end

do c = 1 to cases
  parse var call_text.c function.c '(' args.c
  args.c = left(args.c, length(args.c) - 1)
  n.c = calls
  if args.c = '' then n.c = max(1, calls % 100)
end

/* Every plain equivalent must give what ZEPOK gives; nopcall is given the
   length of the ZEPOK result. */
bad = 0
do c = 1 to cases
  interpret 'x =' call_text.c
  zepok_result = x
  length.c = length(x)
  again.c = ''
  nopagain.c = ''
  if RxFuncQuery(function.c) then do
    again.c = "; r = RxFuncAdd('"function.c"', 'ZEPOK', '"function.c"')"
    nopagain.c = "; r = RxFuncDrop('"function.c"')" || again.c
  end
  call reload
  interpret plain.c
  if x \== zepok_result then do
    say call_text.c': ZEPOK gives "' || zepok_result || '", the plain REXX "' || x || '"'
    bad = 1
  end
  call reload
  zepok.c = 'x =' call_text.c || again.c
  nopcall.c = 'x = nopcall('args.c')' || nopagain.c
  plainrun.c = plain.c || again.c
end
if bad then exit 1

if mode = 'program' then do
  call write_program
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

say 'ns per call, median of' rounds 'rounds of' calls 'calls (calls without arguments:' max(1, calls % 100)'),',
    'bare loop subtracted'
say left('call', 46) right('ZEPOK', 8) right('no-op', 8) right('REXX', 8),
    right('ZEPOK/no-op', 12) right('ZEPOK/REXX', 11) ' plain REXX'
do c = 1 to cases
  loop = median('loop.'c, rounds)
  lib = per_call(median('lib.'c, rounds) - loop, n.c)
  nop = per_call(median('nop.'c, rounds) - loop, n.c)
  rexx = per_call(median('rexx.'c, rounds) - loop, n.c)
  shown = plain.c
  if length(shown) > 40 then shown = left(shown, 37)'...'
  say left(call_text.c, 46) right(format(lib, , 0), 8) right(format(nop, , 0), 8),
      right(format(rexx, , 0), 8) right(format(lib / max(nop, 1), , 2), 12),
      right(format(lib / max(rexx, 1), , 2), 11) ' 'shown
end
exit 0

/* The cases of calls.txt, or of the file that ZEPOK_BENCH_CALL_FILE
   names: call_text.c and plain.c for c = 1 to cases, and in `names` the
   functions they call. */
read_table:
  table = value('ZEPOK_BENCH_CALL_FILE', , 'ENVIRONMENT')
  if table == '' then do
    parse source . . me
    table = left(me, max(lastpos('/', me), lastpos('\', me))) || 'calls.txt'
  end
  cases = 0
  names = ''
  do while lines(table) > 0
    line = linein(table)
    if strip(line) == '' | left(line, 1) == '#' then iterate
    if left(line, 1) \== ' ' then do
      cases = cases + 1
      call_text.cases = strip(line)
      plain.cases = ''
      parse var line name '('
      if wordpos(name, names) = 0 then names = names name
    end
    else if cases > 0 then plain.cases = strip(line)
  end
  call stream table, 'c', 'close'
  names = strip(names)
  do c = 1 to cases
    if plain.c == '' then do
      say table': no plain REXX for' call_text.c
      exit 1
    end
  end
  if cases = 0 then do
    say 'no calls in' table
    exit 1
  end
  return

/* Registers the table's functions again, after a call took them away. */
reload:
  if loading = 'requires' then return
  do k = 1 to words(names)
    call RxFuncAdd word(names, k), 'ZEPOK', word(names, k)
  end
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

/* The counting program: every loop written out, so that the plain loops
   are parsed once, as in any program, and the others run through
   interpret. Each variant runs once before its count, which resolves the
   libraries. */
write_program:
  call stream file, 'c', 'open write replace'
  call emit '/* Instructions per call of calls.txt under callgrind, written by'
  call emit '   interpreter_bench.rexx: regina' file '*/'
  call emit 'options noext_commands_as_funcs'
  call emit 'names =' quoted(names)
  call emit 'nops =' quoted(nops)
  call emit 'call reload'
  if loading = 'rxfuncadd' then
    call emit 'do f = 1 to words(nops); call RxFuncAdd word(nops, f), ''ZEPOKNOP'', word(nops, f); end'
  call count_loop 'loop plain' calls, calls, ''
  call count_loop 'loop interpret' calls, calls, '', 'interpret'
  do c = 1 to cases
    call emit 'call nopsize' length.c
    do loop_kind = 1 to 2
      how = word('plain interpret', loop_kind)
      call count_loop 'zepok' how n.c call_text.c, n.c, zepok.c, how
      call count_loop 'floor' how n.c call_text.c, n.c, nopcall.c, how
    end
  end
  call emit 'exit 0'
  call emit 'reload:'
  if loading = 'rxfuncadd' then
    call emit '  do k = 1 to words(names); call RxFuncAdd word(names, k), ''ZEPOK'', word(names, k); end'
  call emit '  return'
  if loading = 'requires' then do
    call emit "::requires 'ZEPOK' LIBRARY"
    call emit "::requires 'ZEPOKNOP' LIBRARY"
  end
  call stream file, 'c', 'close'
  return

/* count_loop dump-name, n, body[, 'interpret']: one warm-up run of the
   body, a count of n, the package registered again after each. */
count_loop:
  parse arg dump, n, body, how
  if body \== '' then do
    call emit loop_text(1, body, how)
    call emit 'call reload'
  end
  call emit 'call nopzero'
  call emit loop_text(n, body, how)
  call emit 'call nopdump' quoted(dump)
  if body \== '' then call emit 'call reload'
  return

loop_text: procedure
  parse arg n, body, how
  if body \== '' then body = body'; '
  text = 'do i = 1 to' n';' body || 'end'
  if how == 'interpret' then return 'interpret' quoted(text)
  return text

quoted: return "'" || changestr("'", arg(1), "''") || "'"

emit:
  call lineout file, arg(1)
  return
