/* Runs an ooRexx program with the directive ::requires 'ZEPOK' LIBRARY
   added at its end, as a program that loads ZEPOK ooRexx's own way has it:

     rexx with-requires.rex PROGRAM [ARGUMENTS]

   The program runs in this process from its own file name, so that it
   finds the routines of its folder as when it is run itself, and is given
   ARGUMENTS as its one argument string; this exits with what it returns.
   What tells the two apart: PARSE SOURCE says SUBROUTINE, not COMMAND. The
   tests of the oorexx-requires row run every program this way
   (cmake/ZepokInterpreters.cmake). */
parse arg program .
if program == '' then do
  say 'usage: rexx with-requires.rex PROGRAM [ARGUMENTS]'
  exit 2
end
file = .stream~new(program)
if file~query('exists') == '' then do
  say 'with-requires.rex: no program' program
  exit 2
end
source = file~arrayin
file~close
source~append("::requires 'ZEPOK' LIBRARY")
.routine~new(program, source)~call(substr(arg(1), length(program) + 2))
if var('result') then exit result
exit 0
