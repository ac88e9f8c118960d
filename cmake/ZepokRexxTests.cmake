# Tests that run a REXX program through a real interpreter, loading the
# library of this build by its name "ZEPOK". Each such test exists once per
# interpreter of the build: Regina always, ooRexx with ZEPOK_OOREXX=ON (see
# cmake/ZepokOoRexx.cmake). The programs, the case files and the expected
# results are the same for both.
#
#   zepok_add_rexx_test(NAME PROGRAM [ARGUMENTS...])
#       the test under every interpreter of the build
#   zepok_add_interpreter_test(INTERPRETER NAME PROGRAM [ARGUMENTS...])
#       the test under one of them: regina or oorexx
#   zepok_rexx_test_properties(NAME PROPERTY VALUE...)
#       set_tests_properties for NAME under every interpreter
#   zepok_rexx_test_only_under(INTERPRETER NAME)
#       for a test of that interpreter's own behaviour: disables NAME
#       under the others (say why where it is called)
#
# Under Regina a test is named NAME; under ooRexx oorexx.NAME, with a
# leading "rexx." dropped (rexx.registration is oorexx.registration).
# Every such test carries the label "rexx", ooRexx's also "oorexx".
#
# Regina searches its add-on folder before the loader's paths, so
# REGINA_ADDON_DIR points it at this build: an installed copy of the
# package must not stand in for the one under test. REGINA_MACROS names
# tests/rexx, where the routines that several test programs share live;
# ooRexx looks for them in the calling program's own folder, which is the
# same. ooRexx finds the library through LD_LIBRARY_PATH, and each of its
# tests has an rxapi daemon, and so a registry, of its own, stopped when the
# test ends; a last test checks that none was left running.
# The interpreter is not instrumented: for a library built with
# AddressSanitizer or ThreadSanitizer (g++) that sanitizer's runtime has to
# be loaded first. ZEPOK_REXX_LAUNCHER, a list, is put before the
# interpreter's command (for example valgrind and its options).
find_program(REGINA_EXECUTABLE regina REQUIRED)
set(ZEPOK_REXX_LAUNCHER "" CACHE STRING
  "Command (a list) put before the interpreter in every REXX test, e.g. valgrind;-q")
option(ZEPOK_OOREXX "Run every REXX test under ooRexx as well (see cmake/ZepokOoRexx.cmake)" OFF)

set(zepok_preload "")
foreach(sanitizer IN ITEMS address thread)
  string(REPLACE "address" "asan" runtime ${sanitizer})
  string(REPLACE "thread" "tsan" runtime ${runtime})
  if(ZEPOK_SANITIZER MATCHES ${sanitizer})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${runtime}.so
      OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(zepok_preload "LD_PRELOAD=${runtime_path}")
  endif()
endforeach()

# Each interpreter: its command, the environment of its tests, their
# labels and the start of their names.
set(ZEPOK_REXX_INTERPRETERS regina)
set(zepok_regina_command ${ZEPOK_REXX_LAUNCHER} ${REGINA_EXECUTABLE})
set(zepok_regina_environment
  "REGINA_ADDON_DIR=$<TARGET_FILE_DIR:ZEPOK>"
  "LD_LIBRARY_PATH=$<TARGET_FILE_DIR:ZEPOK>"
  "REGINA_MACROS=${PROJECT_SOURCE_DIR}/tests/rexx"
  ${zepok_preload})
set(zepok_regina_labels rexx)
set(zepok_regina_prefix "")

if(ZEPOK_OOREXX)
  include(${CMAKE_CURRENT_LIST_DIR}/ZepokOoRexx.cmake)
endif()
if(ZEPOK_OOREXX AND zepok_oorexx)
  list(APPEND ZEPOK_REXX_INTERPRETERS oorexx)
  # The daemon's wrapper is no program under test: the sanitizer's runtime
  # goes to the interpreter alone.
  set(zepok_oorexx_command ${zepok_private_rxapi} ${zepok_rxapi_root})
  if(zepok_preload)
    list(APPEND zepok_oorexx_command ${CMAKE_COMMAND} -E env ${zepok_preload})
  endif()
  list(APPEND zepok_oorexx_command ${ZEPOK_REXX_LAUNCHER} ${zepok_oorexx})
  set(zepok_oorexx_environment "LD_LIBRARY_PATH=$<TARGET_FILE_DIR:ZEPOK>")
  set(zepok_oorexx_labels rexx oorexx)
  set(zepok_oorexx_prefix oorexx.)
  add_test(NAME oorexx.no_rxapi_left COMMAND ${zepok_private_rxapi} ${zepok_rxapi_root})
  set_tests_properties(oorexx.no_rxapi_left PROPERTIES
    FIXTURES_CLEANUP zepok_rxapi LABELS oorexx)
endif()

# The name of test NAME under INTERPRETER, in the variable OUT.
function(zepok_rexx_test_name interpreter name out)
  if(interpreter STREQUAL regina)
    set(${out} ${name} PARENT_SCOPE)
  else()
    string(REGEX REPLACE "^rexx\\." "" name ${name})
    set(${out} ${zepok_${interpreter}_prefix}${name} PARENT_SCOPE)
  endif()
endfunction()

function(zepok_add_interpreter_test interpreter name program)
  if(NOT interpreter IN_LIST ZEPOK_REXX_INTERPRETERS)
    return()
  endif()
  zepok_rexx_test_name(${interpreter} ${name} test)
  add_test(NAME ${test} COMMAND ${zepok_${interpreter}_command} ${program} ${ARGN})
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "${zepok_${interpreter}_environment}"
    LABELS "${zepok_${interpreter}_labels}"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/rexx)
  if(interpreter STREQUAL oorexx)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED zepok_rxapi)
  endif()
endfunction()

function(zepok_add_rexx_test name program)
  foreach(interpreter IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_add_interpreter_test(${interpreter} ${name} ${program} ${ARGN})
  endforeach()
endfunction()

function(zepok_rexx_test_properties name)
  # ARGN would lose the escape of a ; in a value (a pattern, for example).
  cmake_parse_arguments(PARSE_ARGV 1 property "" "" "")
  foreach(interpreter IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_rexx_test_name(${interpreter} ${name} test)
    set_tests_properties(${test} PROPERTIES ${property_UNPARSED_ARGUMENTS})
  endforeach()
endfunction()

function(zepok_rexx_test_only_under only name)
  foreach(interpreter IN LISTS ZEPOK_REXX_INTERPRETERS)
    if(NOT interpreter STREQUAL only)
      zepok_rexx_test_name(${interpreter} ${name} test)
      set_tests_properties(${test} PROPERTIES DISABLED TRUE)
    endif()
  endforeach()
endfunction()
