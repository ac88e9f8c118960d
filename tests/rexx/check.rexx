/* The check of a REXX test, shared by the test programs and the case
   runner. Regina finds it through REGINA_MACROS, ooRexx in the calling
   program's own folder. Call it by its quoted name, 'check': an unquoted
   name is upper-cased, and the file would be looked for as CHECK.

     tally = 'check'(tally, call, expected)       runs the call and judges it
     tally = 'check'(tally, call, expected, got)  judges an outcome got elsewhere
     got = 'check'('outcome', call, digits)       the outcome of a call, unjudged
     exit 'check'(tally)                          says "N passed, M failed";
                                                  1 when any check failed

   `tally` holds "passed failed" and is '' before the first check. `call`
   is a REXX expression, or a CALL instruction whose RESULT is judged; a
   REXX comment in it can tell two runs of one call apart, as in
   numinit() /* again */. A call's outcome is its result's text, or
   "SYNTAX n" when the call raised the syntax condition n, so that an empty
   result ('') and a refusal ('SYNTAX 40') stay apart; it runs under
   NUMERIC DIGITS `digits` (REXX's default, 9, when it is not given: an
   external routine does not inherit the caller's). A failed check says the
   call, what it gave and what was expected. The call runs in this file,
   whose labels all begin with zepok_, which no call uses. */
options noext_commands_as_funcs
if arg(1) == 'outcome' then return zepok_outcome(arg(2), arg(3))
parse arg tally, call, expected, got
passed = word(tally 0, 1)
failed = word(tally 0 0, 2)
if arg() = 1 then do
  say passed 'passed,' failed 'failed'
  return failed > 0
end
if arg(4, 'o') then got = zepok_outcome(call)
if got == expected then return passed + 1 failed
say 'FAIL' zepok_shown(call)': got "'zepok_shown(got)'", expected "'zepok_shown(expected)'"'
return passed failed + 1

/* The outcome of the call arg(1) under the digits arg(2), if not ''. */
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
