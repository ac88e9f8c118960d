/* crc32.rexx FILE: prints the CRC-32 of a file in eight hexadecimal
   digits, the CRC that zip, gzip and PNG use.
     regina ./crc32.rexx FILE
   The CRC-32 of the nine characters 123456789 is CBF43926, that of an
   empty file 00000000. The file name may contain blanks.

   The CRC goes a byte at a time through a table of 256 remainders, made
   once with numxor and numshr; numand picks the table entry of a byte. */
options noext_commands_as_funcs
file = strip(arg(1))
if file = '' then call fail 'usage: regina ./crc32.rexx FILE'
call load_zepok
if stream(file, 'C', 'OPEN READ') \= 'READY:' then call fail 'cannot read' file

call make_table
crc = 4294967295
do while chars(file) > 0
  chunk = charin(file, , 65536)
  /* Regina opens a folder, counts characters in it and reads none. */
  if chunk == '' then call fail 'cannot read' file
  do i = 1 to length(chunk)
    index = numand(numxor(crc, c2d(substr(chunk, i, 1))), 255)
    crc = numxor(numshr(crc, 8), table.index)
  end
end
call stream file, 'C', 'CLOSE'
say hex8(numxor(crc, 4294967295))
exit 0

/* table.n: the CRC of the byte n, in the bit order of zip and gzip. */
make_table:
  polynomial = num2dec('hEDB88320')
  do n = 0 to 255
    c = n
    do 8
      if numand(c, 1) then c = numxor(numshr(c, 1), polynomial)
      else c = numshr(c, 1)
    end
    table.n = c
  end
  return

/* Eight hex digits of a number that fits in 32 bits: there the overflow
   marker can only mean all ones. */
hex8: procedure
  digits = num2hex('d' || arg(1))
  if left(digits, 1) == '>' then return 'FFFFFFFF'
  return right(digits, 8, '0')

/* Loads the package, or ends the program with RxFuncAdd's code and its
   likely cause. */
load_zepok:
  code = RxFuncAdd('numinit', 'ZEPOK', 'numinit')
  if code = 0 | code = 10 then do       /* 10: registered already (Regina) */
    call numinit
    return
  end
  select
    when code = 60 then cause = 'this rexx cannot load libraries; run the program with regina'
    when code = 40 then cause = 'libZEPOK.so not found; is rexx-zepok installed?'
    when code = 1 then cause = 'libZEPOK.so not found; ooRexx needs its folder in LD_LIBRARY_PATH'
    otherwise cause = 'see RxFuncAdd in man rexx-zepok'
  end
  call fail 'cannot load ZEPOK (RxFuncAdd returned' code'):' cause

/* One line on standard error, and exit status 1. */
fail:
  call lineout 'stderr', 'crc32:' arg(1)
  exit 1
