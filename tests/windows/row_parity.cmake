# Whether the Windows row of a tree has every REXX test of the Linux row
# regina, each run or listed skipped with its reason, shown without a
# Regina for Windows:
#   cmake -DSTEP=trees -DSOURCE=folder -DPRESET=win64 -DVARIABLE=ZEPOK_REGINA_WIN64
#         -DSTANDIN=folder -DPREFIX=folder -DSCRATCH=folder -P this-file
#       configures two throwaway trees of SOURCE in SCRATCH (made anew):
#       one of the preset default, and one of PRESET whose VARIABLE names
#       the folder STANDIN, of a regina.exe that answers -v as Regina for
#       Windows does and a dummy regina.dll, and whose wine prefix is
#       PREFIX (a link to it: a prefix of its own would be a gigabyte);
#       lists the tests of each (ctest -N) and compares them, as
#   cmake -DSTEP=compare -DLINUX_TESTS=file -DWINDOWS_TESTS=file -P this-file
#       with two lists of tests as ctest -N prints them: every test
#       regina.NAME of LINUX_TESTS (or regina.NAME: REASON, skipped there) must
#       be in WINDOWS_TESTS under the Windows row as ROW.NAME, or skipped with a
#       reason, ROW.NAME: REASON. Each test that it lacks is a line
#       "ROW lacks regina.NAME".
cmake_minimum_required(VERSION 3.25)

# The tests of a ctest -N listing, in the variable OUT.
function(listed_tests file out)
  file(STRINGS ${file} lines REGEX "^ *Test +#[0-9]+: ")
  list(TRANSFORM lines REPLACE "^ *Test +#[0-9]+: " "")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(compare linux windows)
  listed_tests(${linux} linux_tests)
  listed_tests(${windows} windows_tests)
  # The Windows row: named by its version, regina-VERSION.NAME; a row
  # that cannot run is one skipped test, regina-VERSION: REASON.
  set(row "")
  foreach(test IN LISTS windows_tests)
    if(test MATCHES "^regina-VERSION: (.*)$")
      message(FATAL_ERROR "The Windows row did not run: ${CMAKE_MATCH_1}")
    elseif(test MATCHES "^(regina-[0-9]+(\\.[0-9]+)*)\\.")
      set(row ${CMAKE_MATCH_1})
      break()
    endif()
  endforeach()
  if(NOT row)
    message(FATAL_ERROR "${windows} lists no test under a Windows row (regina-VERSION.NAME)")
  endif()
  set(run "")
  set(skipped "")
  foreach(test IN LISTS windows_tests)
    string(FIND "${test}" "${row}." at)
    if(NOT at EQUAL 0)
      continue()
    endif()
    string(LENGTH "${row}." length)
    string(SUBSTRING "${test}" ${length} -1 name)
    if(name MATCHES "^([^ ]+): (.+)$")
      list(APPEND skipped ${CMAKE_MATCH_1})
    else()
      list(APPEND run ${name})
    endif()
  endforeach()
  set(count 0)
  set(lacked 0)
  foreach(test IN LISTS linux_tests)
    if(NOT test MATCHES "^regina\\.([^ ]+)(: .*)?$")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    math(EXPR count "${count} + 1")
    if(NOT name IN_LIST run AND NOT name IN_LIST skipped)
      message("${row} lacks regina.${name}")
      math(EXPR lacked "${lacked} + 1")
    endif()
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${linux} lists no test under the row regina")
  endif()
  if(lacked)
    message(FATAL_ERROR "${row} lacks ${lacked} of the ${count} tests of regina")
  endif()
  list(LENGTH run ran)
  list(LENGTH skipped skips)
  message(STATUS "${row} has each of the ${count} tests of regina: of its own ${ran} run and ${skips} "
    "skipped with their reasons")
endfunction()

# Configures a tree of SOURCE in FOLDER with the cmake ARGUMENTS, and
# lists its tests in FOLDER/tests.txt.
function(configured_tree folder)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -B ${folder} WORKING_DIRECTORY ${SOURCE}
    OUTPUT_FILE ${folder}.log ERROR_FILE ${folder}.log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(READ ${folder}.log log)
    message(FATAL_ERROR "Configuring ${folder} (cmake ${ARGN}) failed:\n${log}")
  endif()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${folder}
    OUTPUT_FILE ${folder}/tests.txt COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(STEP STREQUAL trees)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH}/windows)
  file(CREATE_LINK ${PREFIX} ${SCRATCH}/windows/wineprefix SYMBOLIC)
  configured_tree(${SCRATCH}/host --preset default)
  configured_tree(${SCRATCH}/windows --preset ${PRESET} -D${VARIABLE}=${STANDIN})
  compare(${SCRATCH}/host/tests.txt ${SCRATCH}/windows/tests.txt)
elseif(STEP STREQUAL compare)
  compare(${LINUX_TESTS} ${WINDOWS_TESTS})
else()
  message(FATAL_ERROR "STEP is trees or compare, not '${STEP}'")
endif()
