/* fnv1a.rexx TEXT: prints the 32-bit FNV-1a hash of a text in eight
   hexadecimal digits, for hash tables and quick fingerprints.
     regina ./fnv1a.rexx foobar          prints BF9CF968

   Each byte is folded in with numxor and the hash multiplied by the FNV
   prime with numprod, which wraps around at 2**32 as the hash needs;
   plain REXX would need NUMERIC DIGITS 18 and a division for each byte. */
options noext_commands_as_funcs
text = arg(1)                      /* no text at all: the empty text */
call load_zepok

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

/* Loads the package, or ends the program with RxFuncAdd's code and its
   likely cause. */
load_zepok:
  /* ooRexx: first the package into this program's own namespace, as
     ::requires 'ZEPOK' LIBRARY puts it there, so that no call asks rxapi
     on its way (Regina only ever sees a string here). */
  parse version interpreter .
  if pos('ooRexx', interpreter) > 0 then
    interpret "if .context~package~loadLibrary('ZEPOK') then",
      ".context~package~addPackage(.package~new('ZEPOK', ""::requires 'ZEPOK' LIBRARY""))"
  code = RxFuncAdd('numinit', 'ZEPOK', 'numinit')
  if code = 0 | code = 10 then do       /* 10: registered already (Regina) */
    call numinit
    return
  end
  parse source system .
  select
    when code = 60 then cause = 'this rexx cannot load libraries; run the program with regina'
    when code = 40 & abbrev(system, 'WIN') then do
      /* A DLL of the other bitness is refused as a missing one is. */
      bits = substr(system, 4)
      cause = 'ZEPOK.dll not found, or not for a' bits'-bit Regina; put the one of the win'bits 'archive beside regina.exe'
    end
    when code = 40 then cause = 'libZEPOK.so not found; is rexx-zepok installed?'
    when code = 1 then cause = 'libZEPOK.so not found on LD_LIBRARY_PATH or in the lib folder of ooRexx'
    otherwise cause = 'see RxFuncAdd in man rexx-zepok'
  end
  call fail 'cannot load ZEPOK (RxFuncAdd returned' code'):' cause

/* One line on standard error, and exit status 1. */
fail:
  call lineout 'stderr', 'fnv1a:' arg(1)
  exit 1
