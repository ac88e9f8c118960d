/* ooRexx only: a program that loads ZEPOK and calls every function,
   numinit and numdrop among them, leaves nothing registered in ooRexx's
   rxapi daemon, which outlives it. This runs such a program twice, once
   with ::requires 'ZEPOK' LIBRARY (through cmake/with-requires.rex) and
   once loading the package with RxFuncAdd, and after each has ended asks
   a second process, which shares the daemon, which of the package's
   functions it finds registered: none.

     rexx leftovers.rexx           the test; exits 0 when every check passes
     rexx leftovers.rexx use       the program: says how it loaded ZEPOK
     rexx leftovers.rexx ask       the second process: says what is registered */
options noext_commands_as_funcs
parse arg mode
names = 'functions'()
select
  when mode == 'use' then do
    how = 'RxFuncAdd'
    if .context~package~findRoutine('numinit') \== .nil then how = '::requires'
    else call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
    call numinit
    calls = ''
    do i = 1 to words(names)
      name = word(names, i)
      select
        when wordpos(name, 'functions'('conversion')) > 0 then calls = calls name"('d6')"
        when wordpos(name, 'functions'('two_operand')) > 0 then calls = calls name'(6, 3)'
        otherwise calls = calls name'()'
      end
    end
    interpret 'results =' calls
    say how results
    exit 0
  end
  when mode == 'ask' then do
    registered = ''
    do i = 1 to words(names)
      if RxFuncQuery(word(names, i)) = 0 then registered = registered word(names, i)
    end
    say strip(registered)
    exit 0
  end
  otherwise nop
end

parse source . . me
folder = left(me, lastpos('/', me))
rexx = '"'.RexxInfo~executable'"'
tally = ''
do form over '::requires', 'RxFuncAdd'
  if form == '::requires' then program = rexx '"'folder'../../cmake/with-requires.rex"'
  else program = rexx
  tally = 'check'(tally, 'the program loading ZEPOK with' form, form, word(first_line(program '"'me'" use'), 1))
  tally = 'check'(tally, 'registered after the program with' form 'ended', '', first_line(rexx '"'me'" ask'))
end
exit 'check'(tally)

/* The first line that a command writes, or how it failed. */
first_line: procedure
  address system arg(1) with output stem lines.
  if rc \= 0 then return 'exit status' rc
  if lines.0 = 0 then return 'no output'
  return lines.1
