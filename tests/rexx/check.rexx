/* One check of a REXX test, shared by the test programs and the case
   runner. Regina finds it through REGINA_MACROS, ooRexx in the calling
   program's own folder. Call it by its quoted name, 'check': an unquoted
   name is upper-cased, and the file would be looked for as CHECK.

     tally = 'check'(tally, call, expected)       runs the call and judges it
     tally = 'check'(tally, call, expected, got)  judges a result got elsewhere
     exit 'check'(tally)                          says "N passed, M failed";
                                                  1 when any check failed

   `tally` holds "passed failed" and is '' before the first check. `call`
   is a REXX expression, or a CALL instruction whose RESULT is judged; a
   REXX comment in it can tell two runs of one call apart, as in
   numinit() /* again */. What a call gives is its outcome (outcome.rexx):
   its result's text, or "SYNTAX n". A failed check says the call, what it
   gave and what was expected. */
options noext_commands_as_funcs
parse arg tally, call, expected, got
passed = word(tally 0, 1)
failed = word(tally 0 0, 2)
if arg() = 1 then do
  say passed 'passed,' failed 'failed'
  return failed > 0
end
if arg(4, 'o') then got = 'outcome'(call)
if got == expected then return passed + 1 failed
say 'FAIL' zepok_shown(call)': got "'zepok_shown(got)'", expected "'zepok_shown(expected)'"'
return passed failed + 1

/* A text for a message: long ones (1 MiB arguments, many of them) cut. */
zepok_shown: procedure
  parse arg text
  if length(text) <= 200 then return text
  return left(text, 200)'... ('length(text) 'characters)'
