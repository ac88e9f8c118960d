/* The verdicts of the REXX tests: a check runs a call, or takes what it
   gave, and when that is not what it must give, says so in one line; the
   last call says the tally and gives the exit status. The case runner and
   the test programs call it by its quoted name, 'check' (an unquoted name
   is upper-cased, and the file would be looked for as CHECK). Regina finds
   it through REGINA_MACROS, ooRexx in the calling program's own folder.

     tally = 'check'(tally, call, expected)       runs CALL and judges what it gives
     tally = 'check'(tally, call, expected, got)  judges GOT, what CALL gave
     tally = 'check'(tally, fault)                a failure found by the caller, said as FAULT
     exit 'check'(tally)                          says "N passed, M failed"; 1 when any failed

   `tally` is '' before the first check. `call` is a REXX expression, or a
   CALL instruction whose RESULT is judged; a REXX comment in it can tell
   two runs of one call apart, as in numinit() /* again */. What a call
   gives is its result's text, or "SYNTAX n" when it raised the syntax
   condition n, so that an empty result ('') and a refusal ('SYNTAX 40')
   stay apart; the text must be the same, character for character. The call
   runs in this file, whose labels all begin with zepok_, which no call uses,
   under NUMERIC DIGITS 9 (an external routine does not inherit the
   caller's). The case runner adds two arguments to the first form: the
   digits to run the call under, and the place of the case, FILE:LINE:

     tally = 'check'(tally, call, expected, , digits, place)

   A failure is one line: [PLACE: ]CALL gave "GOT", must give "EXPECTED". */
options noext_commands_as_funcs
parse arg tally, call, expected, got, digits, place
passed = word(tally 0, 1)
failed = word(tally 0 0, 2)
if arg() = 1 then do
  say passed 'passed,' failed 'failed'
  return failed > 0
end
if arg() = 2 then do
  say call
  return passed failed + 1
end
if arg(4, 'o') then got = zepok_outcome(call, digits)
if got == expected then return passed + 1 failed
if place \== '' then place = place': '
say place || zepok_shown(call) 'gave "'zepok_shown(got)'", must give "'zepok_shown(expected)'"'
return passed failed + 1

/* What the call arg(1) gives under the digits arg(2), if not ''. */
zepok_outcome: procedure
  if arg(2) \== '' then numeric digits arg(2)
  signal on syntax name zepok_refused
  if translate(word(arg(1), 1)) == 'CALL' then do
    interpret arg(1)
    return result
  end
  interpret 'zepok_value =' arg(1)
  return zepok_value
zepok_refused:
  return 'SYNTAX' rc

/* A text for a message: long ones (1 MiB arguments, many of them) cut. */
zepok_shown: procedure
  parse arg text
  if length(text) <= 200 then return text
  return left(text, 200)'... ('length(text) 'characters)'
