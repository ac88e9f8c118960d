# What the tests of the example programs judge them by, in every tree that
# runs them: examples/CMakeLists.txt, and tests/windows for the programs of
# the Windows archive.
#   zepok_crc32_reference   the command that prints a file's CRC-32 as
#                           crc32.rexx does, from python3's zlib (the
#                           file's name goes after it); python3 is
#                           PYTHON3_EXECUTABLE, empty where there is none
#   zepok_demo_output       the file of what demo.rexx prints under Regina,
#                           every line of it, with LF line ends
# Each directory that includes it has them (the Windows archive's tests
# and the examples' are directories side by side).
include_guard(DIRECTORY)
find_program(PYTHON3_EXECUTABLE python3)
set(zepok_crc32_reference ${PYTHON3_EXECUTABLE} -c
  "import sys, zlib\nprint('%08X' % zlib.crc32(open(sys.argv[1], 'rb').read()))")
set(zepok_demo_output ${CMAKE_CURRENT_LIST_DIR}/demo.out)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zepok_demo_output})
