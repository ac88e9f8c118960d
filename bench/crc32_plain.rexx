/* crc32_plain.rexx FILE: the CRC-32 of a file, as examples/crc32.rexx
   prints it, in plain REXX: built-in functions and operators on four-byte
   strings, no package. The benchmarks time both (scripts/bench.sh crc32).
     regina ./crc32_plain.rexx FILE
   The CRC goes a byte at a time through a table of 256 remainders, as in
   examples/crc32.rexx; the CRC is kept as four bytes, most significant
   first, so that a shift by 8 is a substring. */
file = strip(arg(1))
if file = '' then do
  say 'usage: regina ./crc32_plain.rexx FILE'
  exit 2
end
if stream(file, 'C', 'OPEN READ') \= 'READY:' then do
  say 'cannot read' file
  exit 1
end
numeric digits 10
polynomial = 'EDB88320'x
do n = 0 to 255
  c = d2c(n, 4)
  do 8
    low = bitand(c, '00000001'x) == '00000001'x
    c = d2c(c2d(c) % 2, 4)
    if low then c = bitxor(c, polynomial)
  end
  table.n = c
end

crc = 'FFFFFFFF'x
do while chars(file) > 0
  chunk = charin(file, , 65536)
  do i = 1 to length(chunk)
    index = c2d(bitxor(right(crc, 1), substr(chunk, i, 1)))
    crc = bitxor('00'x || left(crc, 3), table.index)
  end
end
call stream file, 'C', 'CLOSE'
say c2x(bitxor(crc, 'FFFFFFFF'x))
exit 0
