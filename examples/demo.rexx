/* A short tour of ZEPOK: unsigned 32-bit number functions for REXX.

   A program loads the package once, with RxFuncAdd and numinit; after
   that its functions are called like built-in ones. Every value
   is an unsigned 32-bit number, 0 to 4294967295, and the arithmetic wraps
   around as a machine word does.

   Run it with its path, which serves every user (for root, Regina does
   not look for a bare name in the current folder):
     cd /usr/share/doc/rexx-zepok/examples && regina ./demo.rexx
   and, from the source, with the library of a build that is not installed:
     REGINA_ADDON_DIR=build/release regina ./examples/demo.rexx

   The guide (man rexx-zepok) explains every function and its pitfalls. */

/* A function that Regina does not know stops the program with error 43,
   instead of running as a shell command. */
options noext_commands_as_funcs

say 'Loading the package'
/* ooRexx: first the package into this program's own namespace, as
   ::requires 'ZEPOK' LIBRARY puts it there, so that no call asks rxapi on
   its way (Regina only ever sees a string here). */
parse version interpreter .
if pos('ooRexx', interpreter) > 0 then
  interpret "if .context~package~loadLibrary('ZEPOK') then",
    ".context~package~addPackage(.package~new('ZEPOK', ""::requires 'ZEPOK' LIBRARY""))"
code = RxFuncAdd('numinit', 'ZEPOK', 'numinit')
if code \= 0 & code \= 10 then call cannot_load code
say "   RxFuncAdd('numinit', 'ZEPOK', 'numinit') returned" code '(0: registered)'
call show "numinit()", 'registers every function of the package'
call show "RxFuncQuery('numadd')", '0: known, 1: unknown'

say
say 'Conversions: a base letter (b, o, d, h), then the number'
call show "num2hex('d255')"
call show "num2dec('hFF')"
call show "num2oct('d8')"
call show "num2bin('d5')"
call show "num2dec('b1010')"
call show "num2hex('h0x1f')"
call show "num2dec('255')", 'the first character is always the tag'
say
say 'The overflow marker'
call show "num2hex('hFFFFFFFE')"
call show "num2hex('hFFFFFFFF')", 'all 32 bits set'
call show "num2dec('d-1')", '-1 is all ones'
call show "num2dec('d99999999999')", 'too large for 32 bits'
say '   A result that begins with ">" means: all ones (4294967295), or a number'
say '   too large for 32 bits. The digits after the marker are those of'
say '   4294967294; pad them after the marker, never in front of it.'
say
say 'Arithmetic, wrapping around at 2**32'
call show "numadd(4294967295, 1)"
call show "numadd(3, '-5')", '(3 - 5) mod 2**32'
call show "numsub(3, 5)", 'the distance between 3 and 5'
call show "numprod(65536, 65536)"
call show "numdiv(7, 2)"
call show "nummod(7, 2)"
call show "numdiv(7, 0)", 'the error value'
call show "numadd('4294967296', 0)", 'the error value: overflow'
say
say 'Bits'
call show "numor(12, 3)"
call show "numand(12, 10)"
call show "numxor(12, 10)"
call show "numshl(1, 31)"
call show "numshr(256, 4)"
say
say 'Unloading the package'
call show "numdrop()", 'deregisters them all, numinit too'
call show "RxFuncQuery('numadd')", '0: known, 1: unknown'
say '   Regina forgets every function of the package; ooRexx keeps them all.'
exit 0

/* Prints a call, its result (an empty one as '') and a note. */
show: procedure
  parse arg call, note
  interpret 'result_text =' call
  if result_text == '' then result_text = "''"
  say strip('  ' left(call, 25) left(result_text, 12) note, 'T')
  return

/* Ends the demo with RxFuncAdd's code and its likely cause. */
cannot_load:
  parse source system .
  select
    when arg(1) = 60 then cause = 'this rexx cannot load libraries; run the program with regina'
    when arg(1) = 40 & abbrev(system, 'WIN') then do
      /* A DLL of the other bitness is refused as a missing one is. */
      bits = substr(system, 4)
      cause = 'ZEPOK.dll not found, or not for a' bits'-bit Regina; put the one of the win'bits 'archive beside regina.exe'
    end
    when arg(1) = 40 then cause = 'libZEPOK.so not found; is rexx-zepok installed?'
    when arg(1) = 1 then cause = 'libZEPOK.so not found on LD_LIBRARY_PATH or in the lib folder of ooRexx'
    otherwise cause = 'see RxFuncAdd in man rexx-zepok'
  end
  call lineout 'stderr', 'demo: cannot load ZEPOK (RxFuncAdd returned' arg(1)'):' cause
  exit 1
