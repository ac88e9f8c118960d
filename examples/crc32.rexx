/* crc32.rexx FILE: prints the CRC-32 of a file in eight hexadecimal
   digits, the CRC that zip, gzip and PNG use.
     regina ./crc32.rexx FILE
     cat FILE | regina ./crc32.rexx /dev/stdin
   The CRC-32 of the nine characters 123456789 is CBF43926, that of an
   empty file 00000000. FILE is taken as given, blanks and all, and may
   be any file that can be read to its end: a regular file, a pipe, a
   FIFO, standard input (/dev/stdin), a file under /proc. ooRexx opens
   only regular files for reading, and standard input; on Windows FILE is
   a regular file.

   The CRC goes a byte at a time through a table of 256 remainders, made
   once with numxor and numshr; numand picks the table entry of a byte. */
options noext_commands_as_funcs
file = arg(1)
if file == '' then call fail 'usage:' command('crc32.rexx') 'FILE'
call load_zepok
input = open_input(file)

call make_table
crc = 4294967295
/* charin waits for the characters it asks for, and gives fewer only at
   the end, then nothing. (chars() cannot say how many are left in a pipe
   or a file under /proc, whose size is 0.) */
do forever
  chunk = charin(input, , 65536)
  if chunk == '' then leave
  do i = 1 to length(chunk)
    index = numand(numxor(crc, c2d(substr(chunk, i, 1))), 255)
    crc = numxor(numshr(crc, 8), table.index)
  end
end
call check_end input, file
call stream input, 'C', 'CLOSE'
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
  call lineout 'stderr', 'crc32:' arg(1)
  exit 1
