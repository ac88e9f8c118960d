/* ooRexx only: a program that loads ZEPOK and calls every function,
   numinit and numdrop among them, leaves nothing registered in ooRexx's
   rxapi daemon, which outlives it. This runs such a program twice, once
   with ::requires 'ZEPOK' LIBRARY (through cmake/with-requires.rex) and
   once loading the package with RxFuncAdd, and after each has ended asks
   a second process, which shares the daemon, which of the package's
   functions it finds registered: none.

     rexx leftovers.rexx           the test; exits 0 when every check passes
     rexx leftovers.rexx use       the program: says how it loaded ZEPOK
     rexx leftovers.rexx ask       the second process: says what is registered

   Any other argument is a usage error. The test runs this file again with
   a mode, which it also puts in the environment (ZEPOK_LEFTOVERS_MODE) of
   the process that it starts: a program started so that finds no mode in
   its argument (lost on the way, by with-requires.rex, say) stops with an
   error, instead of running the test again, and again. */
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
  when mode == '' then do
    lost = value('ZEPOK_LEFTOVERS_MODE', , 'ENVIRONMENT')
    if lost \== '' then do
      .error~lineout('leftovers.rexx: started by its test as "leftovers.rexx' lost'", but without its argument')
      exit 2
    end
  end
  otherwise
    .error~lineout('usage: rexx leftovers.rexx [use | ask], not "leftovers.rexx' mode'"')
    exit 2
end

parse source . . me
folder = left(me, lastpos('/', me))
rexx = '"'.RexxInfo~executable'"'
tally = ''
do form over '::requires', 'RxFuncAdd'
  if form == '::requires' then program = rexx '"'folder'../../cmake/with-requires.rex"'
  else program = rexx
  tally = 'check'(tally, 'the program loading ZEPOK with' form, form, word(first_line(program, 'use'), 1))
  tally = 'check'(tally, 'registered after the program with' form 'ended', '', first_line(rexx, 'ask'))
end
exit 'check'(tally)

/* The first line that the command "COMMAND ME MODE" writes, or how it
   failed. */
first_line: procedure expose me
  parse arg command, mode
  call value 'ZEPOK_LEFTOVERS_MODE', mode, 'ENVIRONMENT'
  address system command '"'me'"' mode with output stem lines.
  if rc \= 0 then return 'exit status' rc
  if lines.0 = 0 then return 'no output'
  return lines.1
