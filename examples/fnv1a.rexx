/* fnv1a.rexx TEXT: prints the 32-bit FNV-1a hash of a text in eight
   hexadecimal digits, for hash tables and quick fingerprints.
     regina ./fnv1a.rexx foobar          prints BF9CF968

   Each byte is folded in with numxor and the hash multiplied by the FNV
   prime with numprod, which wraps around at 2**32 as the hash needs;
   plain REXX would need NUMERIC DIGITS 18 and a division for each byte. */
options noext_commands_as_funcs
text = arg(1)
code = RxFuncAdd('numinit', 'ZEPOK', 'numinit')
/* 10: registered already (Regina); any other code but 0: not found */
if code \= 0 & code \= 10 then do
  call lineout '/dev/stderr', 'fnv1a: cannot load the ZEPOK library: is rexx-zepok installed?'
  exit 1
end
call numinit

prime = 16777619
hash = num2dec('h811C9DC5')          /* the offset basis */
do i = 1 to length(text)
  hash = numprod(numxor(hash, c2d(substr(text, i, 1))), prime)
end
say hex8(hash)
exit 0

/* Eight hex digits of a number that fits in 32 bits: there the overflow
   marker can only mean all ones. */
hex8: procedure
  digits = num2hex('d' || arg(1))
  if left(digits, 1) == '>' then return 'FFFFFFFF'
  return right(digits, 8, '0')
