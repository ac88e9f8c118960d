/* A short tour of ZEPOK: unsigned 32-bit number functions for REXX.

   Load the package once with RxFuncAdd and numinit; after that the sixteen
   functions are called like built-in ones.  Every value is an unsigned
   32-bit integer (0 to 4294967295) and arithmetic wraps around, as in C.

   num2dec, num2hex, num2oct and num2bin take one argument: a base letter
   ("b" binary, "o" octal, "d" decimal, "h" hexadecimal) followed by the
   number.  A result of ">" and 4294967294 (or its digits) means the number
   was 4294967295, all 32 bits set, or too large for 32 bits.  The other
   functions take two decimal numbers; numsub gives the difference without
   its sign.

   Once the package is installed, run it as  regina demo.rexx.  To try a
   library built in build/default without installing it:
     REGINA_ADDON_DIR=build/default regina examples/demo.rexx                 */
options noext_commands_as_funcs

if RxFuncAdd('numinit', 'ZEPOK', 'numinit') \= 0 then do
  say 'Cannot register numinit from the ZEPOK library.'
  exit 1
end
signal on syntax name not_loaded
call numinit
signal off syntax

say 'Base conversions'
call show "num2hex('d255')"
call show "num2dec('hFF')"
call show "num2oct('d8')"
call show "num2bin('d5')"
call show "num2dec('b1010')"
call show "num2hex('h0x1f')"
call show "num2dec('d-1')"
call show "num2dec('d99999999999')"
say
say 'Arithmetic (modulo 2**32)'
call show "numadd(4294967295, 1)"
call show "numsub(3, 5)"
call show "numprod(65536, 65536)"
call show "numdiv(7, 2)"
call show "nummod(7, 2)"
say
say 'Bits'
call show "numor(12, 3)"
call show "numand(12, 10)"
call show "numxor(12, 10)"
call show "numshl(1, 31)"
call show "numshr(256, 4)"

call numdrop
exit 0

/* Prints a call and its result in two columns. */
show: procedure
  interpret 'result_text =' arg(1)
  say '  ' left(arg(1), 24) result_text
  return

not_loaded:
  say 'Cannot load the ZEPOK library: is libZEPOK.so installed,'
  say 'or its folder named in REGINA_ADDON_DIR?'
  exit 1
