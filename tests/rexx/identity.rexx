/* Whether the interpreter that runs this program is the one its row says
   (cmake/ZepokInterpreters.cmake runs it as ROW.identity under every row):

     identity.rexx ROW KIND SYSTEM

   with, in the environment, what configuring found of the row:
   ZEPOK_ROW_SAID, the version that a Regina said when run with -v, and
   ZEPOK_ROW_LIBREGINA, the folder of the libregina of a Regina for Linux
   (a real path). It checks that

   - PARSE VERSION begins as the row's name says: REXX-Regina_3.9.5( for
     regina-3.9.5, REXX-Regina_ for regina, REXX-ooRexx_ for the rows of
     KIND oorexx; and for a Regina, that it is what the interpreter said
     to configuring (a regina that loads another Regina's libregina says
     the other's version);
   - PARSE SOURCE names SYSTEM, as UNIX for Regina on Linux and WIN32 or
     WIN64 for Regina for Windows do ("-": not checked);
   - a Regina for Linux has mapped its libregina from that folder, and no
     other, as /proc/self/maps shows.

   It prints what it found and each difference, and exits with status 1
   on any. */
parse arg row kind system .
parse version version
parse source source
say 'parse version:' version
say 'parse source:' source
differences = 0

select
  when kind == 'regina' then prefix = 'REXX-Regina_'
  when kind == 'oorexx' then prefix = 'REXX-ooRexx_'
  otherwise
    call differs 'no interpreter of the kind "'kind'"'
    prefix = ''
end
if kind == 'regina' & left(row, 7) == 'regina-' then
  prefix = prefix || substr(row, 8) || '('
if prefix \== '' & left(version, length(prefix)) \== prefix then
  call differs 'the row' row 'says that parse version begins with' prefix
if kind == 'regina' then do
  said = value('ZEPOK_ROW_SAID', , 'ENVIRONMENT')
  if said == '' | pos(version, said) == 0 then
    call differs 'configuring heard "'said'" from the row''s -v'
end

if system \== '-' & word(source, 1) \== system then
  call differs 'the row runs on' system', but parse source says' word(source, 1)

if kind == 'regina' & left(system, 3) \== 'WIN' then do
  folder = value('ZEPOK_ROW_LIBREGINA', , 'ENVIRONMENT')
  loaded = mapped('libregina')
  say 'libregina mapped:' loaded
  if folder == '' then
    call differs 'no folder of the row''s libregina named (ZEPOK_ROW_LIBREGINA)'
  else if loaded == '' then
    call differs 'no libregina mapped, where the row''s is in' folder
  else do i = 1 to words(loaded)
    file = word(loaded, i)
    if left(file, lastpos('/', file) - 1) \== folder then
      call differs 'libregina mapped from' file', where the row''s is in' folder
  end
end

if differences > 0 then
  exit 1
say 'identity: the interpreter is the row' row
exit 0

/* The files mapped into this process whose names begin with NAME, each
   once, separated by blanks. */
mapped: procedure
  parse arg name
  maps = '/proc/self/maps'
  if stream(maps, 'c', 'open read') \= 'READY:' then
    return ''
  files = ''
  do forever
    line = linein(maps)
    if stream(maps) \== 'READY' then leave
    parse var line . . . . . file
    file = strip(file)
    base = substr(file, lastpos('/', file) + 1)
    if left(base, length(name)) == name & wordpos(file, files) == 0 then
      files = files file
  end
  call stream maps, 'c', 'close'
  return strip(files)

differs:
  say 'differs:' arg(1)
  differences = differences + 1
  return
