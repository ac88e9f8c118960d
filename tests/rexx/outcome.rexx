/* The outcome of a call, shared by the REXX tests: its result's text, or
   "SYNTAX n" when the call raised the syntax condition n, so that an empty
   result ('') and a refusal ('SYNTAX 40') stay apart. Found like 'check'
   (see check.rexx), and called by its quoted name:

     got = 'outcome'(call)
     got = 'outcome'(call, digits)

   `call` is a REXX expression, or a CALL instruction whose RESULT is the
   outcome, run under NUMERIC DIGITS `digits` (REXX's default, 9, when it
   is not given: an external routine does not inherit the caller's). The
   call runs here, so the labels of this file must not be names that a
   call may use. */
options noext_commands_as_funcs
if arg(2, 'e') then numeric digits arg(2)
signal on syntax name zepok_refused
if translate(word(arg(1), 1)) == 'CALL' then do
  interpret arg(1)
  return result
end
interpret 'zepok_value =' arg(1)
return zepok_value
zepok_refused:
  return 'SYNTAX' rc
