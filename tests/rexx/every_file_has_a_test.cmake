# Every case file and REXX program under FOLDER has a test, or is one of
# the HELPERS (names, separated by commas), which tests run or call but
# which are no test of their own:
#   cmake -DFOLDER=DIR -DREGISTERED=FILE -DHELPERS=NAME,... -P every_file_has_a_test.cmake
# REGISTERED names a file that lists, a path a line, the files that the
# tests run. Fails naming each file that has no test, and each helper that
# is no file.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" helpers "${HELPERS}")
file(STRINGS ${REGISTERED} registered)
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*.cases ${FOLDER}/*.rexx)
set(faults "")
foreach(file IN LISTS files)
  if(NOT file IN_LIST helpers AND NOT ${FOLDER}/${file} IN_LIST registered)
    string(APPEND faults "\n  ${FOLDER}/${file}: no test runs it")
  endif()
endforeach()
foreach(helper IN LISTS helpers)
  if(NOT EXISTS ${FOLDER}/${helper})
    string(APPEND faults "\n  ${FOLDER}/${helper}: named among the helpers, but no such file")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Files of the REXX tests without a test (register each in "
    "tests/rexx/CMakeLists.txt, or name it among the helpers there):${faults}")
endif()
