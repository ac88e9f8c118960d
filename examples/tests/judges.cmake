# What the tests of the example programs judge them by, in every tree that
# runs them: examples/CMakeLists.txt, and tests/windows for the programs of
# the Windows archive.
#   zepok_crc32_reference   the command that prints a file's CRC-32 as
#                           crc32.rexx does, from python3's zlib (the
#                           file's name goes after it); python3 is
#                           PYTHON3_EXECUTABLE, empty where there is none
#   zepok_demo_failures     what demo.rexx must never print, as a
#                           FAIL_REGULAR_EXPRESSION: an error, a failed
#                           load, or a note that contradicts the value it
#                           stands beside (its lines may end in CR LF)
include_guard(DIRECTORY)
find_program(PYTHON3_EXECUTABLE python3)
set(zepok_crc32_reference ${PYTHON3_EXECUTABLE} -c
  "import sys, zlib\nprint('%08X' % zlib.crc32(open(sys.argv[1], 'rb').read()))")
set(zepok_demo_failures "Error [0-9];Cannot;cannot; 0 +1: unknown\r?\n; 1 +0: known\r?\n")
