/* hexdump.rexx FILE [START [LENGTH]]: a file in hexadecimal and as text,
   sixteen bytes a line, in the layout of xxd:
     00000000: 5a45 504f 4b20 6973 2061 6e20 6578 7465  ZEPOK is an exte
   START, the first byte shown (counted from 0), and LENGTH, the number of
   bytes, are decimal (512) or tagged as the package's conversion functions
   read them: h200, o1000, b1000000000, d512.
     regina ./hexdump.rexx FILE h200 64

   num2dec reads the tagged numbers and num2hex writes the offsets, in
   lower case here, like the bytes. */
options noext_commands_as_funcs
numeric digits 10                  /* offsets up to 4294967295 in full */
parse arg file start count .
if file = '' then call fail 'usage: regina ./hexdump.rexx FILE [START [LENGTH]]'
code = RxFuncAdd('numinit', 'ZEPOK', 'numinit')
/* 10: registered already (Regina); any other code but 0: not found */
if code \= 0 & code \= 10 then
  call fail 'cannot load the ZEPOK library: is rexx-zepok installed?'
call numinit

start = number(start, 0)
count = number(count, '')
if stream(file, 'C', 'OPEN READ') \= 'READY:' then call fail 'cannot read' file
/* To the first byte shown; past the end there is none (and ooRexx would
   not move there, but stay at the first byte). */
if start < stream(file, 'C', 'QUERY SIZE') then call charin file, start + 1, 0
else count = 0
offset = start
do while chars(file) > 0 & count \== 0
  chunk = charin(file, , 16)
  if count \== '' then do
    chunk = left(chunk, min(count, length(chunk)))
    count = count - length(chunk)
  end
  say line(offset, chunk)
  offset = offset + length(chunk)
end
call stream file, 'C', 'CLOSE'
exit 0

/* A command line number: decimal digits, or a tag and the digits of its
   base. The tag is added for plain decimal digits, which the conversion
   functions would otherwise read as a tag and the digits after it. */
number: procedure
  parse arg text, default
  if text == '' then return default
  if verify(left(text, 1), '0123456789') = 0 then text = 'd' || text
  tag = left(text, 1)
  digits = substr(text, 2)
  base_digits = '01'
  if tag == 'o' then base_digits = '01234567'
  if tag == 'd' then base_digits = '0123456789'
  if tag == 'h' then base_digits = '0123456789ABCDEFabcdef'
  if pos(tag, 'bodh') = 0 | digits == '' | verify(digits, base_digits) \= 0 then
    call fail 'not a number:' text
  value = num2dec(text)
  if left(value, 1) == '>' then call fail 'too large for 32 bits:' text
  return value

/* One line of the dump: the offset, the bytes in groups of two, and the
   bytes as text, with a dot for each byte that is no printable ASCII. */
line: procedure
  parse arg offset, chunk
  hex = lower(c2x(chunk))
  groups = ''
  do i = 1 to length(hex) by 4
    groups = groups substr(hex, i, 4)
  end
  unprintable = xrange('00'x, '1F'x) || xrange('7F'x, 'FF'x)
  text = translate(chunk, copies('.', length(unprintable)), unprintable)
  return lower(hex8(offset)) || ':' left(strip(groups, 'L'), 39) '' text

/* The package and c2x write hexadecimal digits in upper case. */
lower: procedure
  return translate(arg(1), 'abcdef', 'ABCDEF')

/* Eight hex digits of a number that fits in 32 bits: there the overflow
   marker can only mean all ones. */
hex8: procedure
  digits = num2hex('d' || arg(1))
  if left(digits, 1) == '>' then return 'FFFFFFFF'
  return right(digits, 8, '0')

fail:
  call lineout '/dev/stderr', 'hexdump:' arg(1)
  exit 1
