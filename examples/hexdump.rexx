/* hexdump.rexx [-s START] [-l LENGTH] FILE: a file in hexadecimal and as
   text, sixteen bytes a line, in the layout of xxd:
     00000000: 5a45 504f 4b20 6973 2061 6e20 6578 7465  ZEPOK is an exte
   START, the first byte shown (counted from 0), and LENGTH, the number of
   bytes, are each decimal digits (512), or a tag in lower case, b, o, d
   or h, and digits of its base: b1000000000, o1000, d512, h200 (its
   digits in either case, h1ff or h1FF). Zeros may lead, and each is at
   most 4294967295 (hFFFFFFFF). Nothing else is a number here, though the
   conversion functions read more: no sign, blank, point or 0x (h0x200 is
   refused, which num2dec reads as 512), and no upper-case tag (H200).
   The options come first, as in xxd, each word after one blank; the rest
   is the file name, as given, blanks and all:
     regina ./hexdump.rexx -s h200 -l 64 FILE
     cat FILE | regina ./hexdump.rexx -l 64 /dev/stdin
   FILE may be any file that can be read to its end: a regular file, a
   pipe, a FIFO, standard input (/dev/stdin), a file under /proc. ooRexx
   opens only regular files for reading, and standard input; on Windows
   FILE is a regular file.

   num2dec reads the tagged numbers and num2hex writes the offsets, in
   lower case here, like the bytes. */
options noext_commands_as_funcs
numeric digits 10                  /* offsets up to 4294967295 in full */
usage = 'usage:' command('hexdump.rexx') '[-s START] [-l LENGTH] FILE'
parse arg file
start = ''
count = ''
do forever
  parse var file option ' ' value ' ' rest
  if option == '-s' & start == '' then start = value
  else if option == '-l' & count == '' then count = value
  else leave
  if value == '' then call fail usage
  file = rest
end
if file == '' then call fail usage
call load_zepok

start = number(start, 0)
count = number(count, '')
input = open_input(file)
/* To the first byte shown: a regular file that long is positioned at
   it; any other file is read up to it, a pipe as a file under /proc,
   whose size is 0. Past the end there is nothing to show. */
size = 0
if stream(input, 'C', 'QUERY STREAMTYPE') == 'PERSISTENT' then size = stream(input, 'C', 'QUERY SIZE')
if start < size then call charin input, start + 1, 0
else do
  skip = start
  do while skip > 0
    skipped = length(charin(input, , min(skip, 65536)))
    if skipped == 0 then leave
    skip = skip - skipped
  end
end
offset = start
/* charin waits for the characters it asks for, and gives fewer only at
   the end, then nothing. */
do while count \== 0
  wanted = 16
  if count \== '' then wanted = min(count, 16)
  chunk = charin(input, , wanted)
  if chunk == '' then leave
  if count \== '' then count = count - length(chunk)
  say line(offset, chunk)
  offset = offset + length(chunk)
end
call check_end input, file
call stream input, 'C', 'CLOSE'
exit 0

/* A command line number: decimal digits, or a tag and the digits of its
   base, up to 4294967295. The tag is added for plain decimal digits,
   which the conversion functions would otherwise read as a tag and the
   digits after it. */
number: procedure
  parse arg text, default
  if text == '' then return default
  tag = 'd'
  digits = text
  if pos(left(text, 1), 'bodh') > 0 then parse var text tag 2 digits
  base = pos(tag, 'bodh')
  if digits == '' | verify(digits, word('01 01234567 0123456789 0123456789ABCDEFabcdef', base)) \= 0 then
    call fail 'not a number:' text
  /* num2dec reads 32 digits at most, and marks all ones as it marks a
     number too large: all ones are told by their digits. */
  digits = strip(digits, 'L', '0')
  value = num2dec(tag || digits)
  if left(value, 1) == '>' | length(digits) > 32 then do
    if translate(digits) \== word(copies(1, 32) '37777777777 4294967295 FFFFFFFF', base) then
      call fail 'too large for 32 bits:' text
    value = 4294967295
  end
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

/* Opens FILE for reading and returns the name of the stream to read,
   or ends the program. Regina on Linux opens every kind of file, a
   folder too, which it would read as an empty file. Regina for Windows
   opens whatever has the name, a device too (and under wine the Linux
   file that the name stands for, /dev/stdin too, which it reads as
   empty): it reads a regular file only, and opens no folder. Where
   Regina cannot open a name, FSTAT tells a folder from a name that no
   file has. ooRexx opens only a regular file for reading, and standard
   input under the name stdin. */
open_input: procedure
  parse arg file
  parse source system .
  parse version interpreter .
  windows = abbrev(system, 'WIN')
  if stream(file, 'C', 'OPEN READ') == 'READY:' then do
    if windows then do
      if file_kind(file) \== 'RegularFile' then call fail 'cannot read' file': not a regular file'
    end
    /* No regular file, and with an entry ".": a folder. */
    else if stream(file, 'C', 'QUERY STREAMTYPE') == 'TRANSIENT' then
      if stream(file'/.', 'C', 'QUERY EXISTS') \== '' then call fail 'cannot read' file': a folder'
    return file
  end
  if pos('ooRexx', interpreter) > 0 then do
    if file == '/dev/stdin' then return 'stdin'
    interpret 'folder = .File~new(file)~isDirectory'
    if folder then call fail 'cannot read' file': a folder'
    /* What ooRexx sees there, with a size, but not as a regular file. */
    if stream(file, 'C', 'QUERY EXISTS') == '' & stream(file, 'C', 'QUERY SIZE') \== '' then
      call fail 'cannot read' file': ooRexx reads only regular files and standard input (/dev/stdin)'
  end
  else if file_kind(file) == 'Directory' then call fail 'cannot read' file': a folder'
  call fail 'cannot read' file

/* Regina's word for the kind of file that a name stands for, the last of
   its answer to FSTAT: RegularFile, Directory, CharacterSpecial, FIFO...
   (of the file opened, where the stream is open), or '' where it answers
   nothing, as it does for a name that no file has (and Regina for
   Windows for a device, CON, NUL, and for /dev/stdin). */
file_kind: procedure
  answer = stream(arg(1), 'C', 'FSTAT')
  if answer == '' then return ''
  return word(answer, words(answer))

/* After charin gave nothing: ends the program unless the stream is at
   its end. ooRexx says ERROR:0 there, and gives a read error its code
   and text; Regina says NOTREADY, and takes a read error for the end. */
check_end: procedure
  parse arg input, file
  if stream(input, 'S') == 'ERROR' & stream(input, 'D') \= 'ERROR:0' then
    call fail 'cannot read' file':' stream(input, 'D')
  return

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

/* How to run this program, in the words of the interpreter and the system
   that run it: ooRexx's command is rexx, and on Windows Regina finds a
   program in the current folder by its name. */
command: procedure
  parse source system .
  parse version interpreter .
  if pos('ooRexx', interpreter) > 0 then return 'rexx ./'arg(1)
  if abbrev(system, 'WIN') then return 'regina' arg(1)
  return 'regina ./'arg(1)

/* One line on standard error, and exit status 1. */
fail:
  call lineout 'stderr', 'hexdump:' arg(1)
  exit 1
