# Tests that run a REXX program through a real interpreter, loading the
# library of this build by its name "ZEPOK". Each such test exists once per
# interpreter row that the tree runs (cmake/ZepokInterpreters.cmake: its
# ZEPOK_INTERPRETERS); the programs, the case files and the expected
# results are the same for all of them.
#
#   zepok_add_rexx_test(NAME PROGRAM [ARGUMENTS...])
#       the test under every row of the tree
#   zepok_add_interpreter_test(ROW NAME PROGRAM [ARGUMENTS...])
#       the test under one of them
#   zepok_rexx_test_properties(NAME PROPERTY VALUE...)
#       set_tests_properties for NAME under every row
#   zepok_rexx_test_only_under(INTERPRETER NAME)
#       for a test of some interpreters' own behaviour: disables NAME under
#       the other rows (say why where it is called). INTERPRETER is a kind
#       (regina, oorexx), a row's name (regina-3.9.5), a kind and a
#       version (regina-3.6), or a host fact of rows (requires)
#   zepok_rexx_test_not_under(INTERPRETER NAME)
#       the other way round: disables NAME under the rows INTERPRETER means
#   zepok_rexx_test_name(ROW NAME OUT)
#       the name of test NAME under ROW, ROW.NAME, in the variable OUT
#   ZEPOK_REXX_INTERPRETERS
#       the rows of the tree that can run here
#
# Every such test is named ROW.NAME (regina.refusals, oorexx.refusals) and
# carries the labels "rexx" and its row's name. What configuring found is
# written to interpreter-rows.txt in the tree, for the suites
# (scripts/lib.sh) to read: a line "tested ROW KIND VERSION: ABOUT" for
# each row whose tests the tree has, "skipped ROW REASON" for each that
# cannot run here. REXX programs find the routines that several test
# programs share (check.rexx, functions.rexx) in tests/rexx: Regina through
# REGINA_MACROS, ooRexx in the calling program's own folder, which is the
# same.
#
# A test's command is, in this order: the rxapi wrapper (rows with the fact
# rxapi), the sanitizer's runtime (below), ZEPOK_REXX_LAUNCHER, the
# interpreter, and with-requires.rex (rows with the fact requires).
include_guard(GLOBAL)
set(ZEPOK_REXX_LAUNCHER "" CACHE STRING
  "Command (a list) put before the interpreter in every REXX test, e.g. valgrind;-q")

# The interpreter is not instrumented: for a library built with
# AddressSanitizer or ThreadSanitizer (g++) that sanitizer's runtime has to
# be loaded first. It is preloaded here alone, by env just before the
# interpreter, so that no other program of a test's command has it (a
# wrapper, or the script that tells the streams apart, is no program under
# test); what the interpreter starts, its shell commands and ooRexx's
# rxapi, inherits it.
set(zepok_preload "")
foreach(sanitizer IN ITEMS address thread)
  string(REPLACE "address" "asan" runtime ${sanitizer})
  string(REPLACE "thread" "tsan" runtime ${runtime})
  if(ZEPOK_SANITIZER MATCHES ${sanitizer})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${runtime}.so
      OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(zepok_preload env LD_PRELOAD=${runtime_path})
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/ZepokInterpreters.cmake)

# Each row of the tree: obtained, then its command, the environment of its
# tests, their labels, their fixtures and their line end, as
# zepok_ROW_FIELD.
set(ZEPOK_REXX_INTERPRETERS "")
set(zepok_rows_skipped "")
set(zepok_rows_about "")
set(zepok_rows_text "")
set(zepok_fixtures "")
foreach(row IN LISTS ZEPOK_INTERPRETERS)
  set(zepok_command "")
  set(zepok_libraries "")
  set(zepok_missing "")
  set(zepok_name "")
  string(REPLACE "-" "_" obtain ${zepok_row_${row}_obtained})
  cmake_language(CALL zepok_obtain_${obtain} ${row})
  if(zepok_missing)
    list(APPEND zepok_rows_skipped "${row} (${zepok_missing})")
    string(APPEND zepok_rows_text "skipped ${row} ${zepok_missing}\n")
    continue()
  endif()
  # A row that goes by the version its interpreter reports (regina-windows
  # as regina-3.9.5): its tests and labels take that name.
  if(zepok_name)
    foreach(field IN ITEMS kind obtained runs library facts)
      set(zepok_row_${zepok_name}_${field} "${zepok_row_${row}_${field}}")
    endforeach()
    set(zepok_row_${zepok_name}_version ${zepok_version})
    set(row ${zepok_name})
  endif()
  list(APPEND ZEPOK_REXX_INTERPRETERS ${row})
  set(about "${zepok_row_${row}_kind} ${zepok_row_${row}_version}: ${zepok_about}")
  list(APPEND zepok_rows_about "${row} (${about})")
  string(APPEND zepok_rows_text "tested ${row} ${about}\n")

  list(PREPEND zepok_command ${zepok_preload} ${ZEPOK_REXX_LAUNCHER})
  # The loader's path: the folder of the library under test, where the row
  # finds it so, then the interpreter's own libraries.
  set(environment "")
  set(library_dir $<TARGET_FILE_DIR:ZEPOK>)
  set(loader_path ${zepok_libraries})
  if(zepok_row_${row}_library STREQUAL addon-dir)
    # Regina searches its add-on folder before the loader's paths: an
    # installed copy of the package must not stand in for the one under test.
    list(APPEND environment "REGINA_ADDON_DIR=${library_dir}")
    list(PREPEND loader_path ${library_dir})
  elseif(zepok_row_${row}_library STREQUAL loader)
    list(PREPEND loader_path ${library_dir})
  elseif(NOT zepok_row_${row}_library STREQUAL beside)
    message(FATAL_ERROR "Row ${row}: no way of finding the library called ${zepok_row_${row}_library}")
  endif()
  if(loader_path)
    list(JOIN loader_path ":" loader_path)
    list(APPEND environment "LD_LIBRARY_PATH=${loader_path}")
  endif()
  if(zepok_row_${row}_kind STREQUAL regina)
    list(APPEND environment "REGINA_MACROS=${PROJECT_SOURCE_DIR}/tests/rexx")
  endif()
  set(fixtures "")
  set(line_end "\n")
  foreach(fact IN LISTS zepok_row_${row}_facts)
    if(fact STREQUAL rxapi)
      list(PREPEND zepok_command ${zepok_private_rxapi} ${zepok_rxapi_root})
      list(APPEND fixtures zepok_rxapi)
    elseif(fact STREQUAL requires)
      list(APPEND zepok_command ${PROJECT_SOURCE_DIR}/cmake/with-requires.rex)
    elseif(fact STREQUAL crlf)
      set(line_end "\r\n")
    elseif(NOT fact STREQUAL "-")
      message(FATAL_ERROR "Row ${row}: no host fact called ${fact}")
    endif()
  endforeach()
  if(zepok_row_${row}_runs STREQUAL wine)
    list(APPEND fixtures zepok_wine)
  endif()
  set(zepok_${row}_command ${zepok_command})
  set(zepok_${row}_environment ${environment})
  set(zepok_${row}_labels rexx ${row})
  set(zepok_${row}_fixtures ${fixtures})
  set(zepok_${row}_line_end "${line_end}")
  list(APPEND zepok_fixtures ${fixtures})
endforeach()
list(JOIN zepok_rows_about ", " about)
if(NOT about)
  set(about none)
endif()
message(STATUS "REXX interpreters: ${about}")
if(zepok_rows_skipped)
  list(JOIN zepok_rows_skipped ", " skipped)
  message(STATUS "REXX interpreters skipped: ${skipped}")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/interpreter-rows.txt "${zepok_rows_text}")

# Nothing that the interpreters started may outlive the tests: an rxapi
# daemon under this tree's folder (private-rxapi.sh ROOT stops any it
# finds, and fails). A last test checks it, after every test that could
# start one, and alone. Wine's prefix is a fixture of every test under
# wine, the unit tests' too, set up and checked in tests/windows.
list(REMOVE_DUPLICATES zepok_fixtures)
list(REMOVE_ITEM zepok_fixtures zepok_wine)
foreach(fixture IN LISTS zepok_fixtures)
  if(fixture STREQUAL zepok_rxapi)
    set(command ${zepok_private_rxapi} ${zepok_rxapi_root})
  endif()
  string(REPLACE "zepok_" "interpreters.nothing_left." test ${fixture})
  add_test(NAME ${test} COMMAND ${command})
  set_tests_properties(${test} PROPERTIES
    FIXTURES_CLEANUP ${fixture} RUN_SERIAL TRUE LABELS "rexx;${ZEPOK_REXX_INTERPRETERS}")
endforeach()

function(zepok_rexx_test_name row name out)
  set(${out} ${row}.${name} PARENT_SCOPE)
endfunction()

function(zepok_add_interpreter_test row name program)
  if(NOT row IN_LIST ZEPOK_REXX_INTERPRETERS)
    return()
  endif()
  zepok_rexx_test_name(${row} ${name} test)
  add_test(NAME ${test} COMMAND ${zepok_${row}_command} ${program} ${ARGN})
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "${zepok_${row}_environment}"
    LABELS "${zepok_${row}_labels}"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/rexx)
  if(zepok_${row}_fixtures)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${zepok_${row}_fixtures}")
  endif()
endfunction()

function(zepok_add_rexx_test name program)
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_add_interpreter_test(${row} ${name} ${program} ${ARGN})
  endforeach()
endfunction()

# A pattern of the whole output (PASS_REGULAR_EXPRESSION) names its line
# ends as the host writes them.
function(zepok_rexx_test_properties name)
  # ARGN would lose the escape of a ; in a value (a pattern, for example).
  cmake_parse_arguments(PARSE_ARGV 1 property "" "" "")
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_rexx_test_name(${row} ${name} test)
    set(properties "${property_UNPARSED_ARGUMENTS}")
    if(NOT zepok_${row}_line_end STREQUAL "\n" AND properties MATCHES "^PASS_REGULAR_EXPRESSION;")
      string(REPLACE "\n" "${zepok_${row}_line_end}" properties "${properties}")
    endif()
    set_tests_properties(${test} PROPERTIES ${properties})
  endforeach()
endfunction()

# Whether ROW is meant by INTERPRETER (see above), in OUT.
function(zepok_row_is row interpreter out)
  set(kind ${zepok_row_${row}_kind})
  if(interpreter STREQUAL row OR interpreter STREQUAL kind
     OR interpreter STREQUAL "${kind}-${zepok_row_${row}_version}" OR interpreter IN_LIST zepok_row_${row}_facts)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(zepok_rexx_test_only_under only name)
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_row_is(${row} ${only} meant)
    if(NOT meant)
      zepok_rexx_test_name(${row} ${name} test)
      set_tests_properties(${test} PROPERTIES DISABLED TRUE)
    endif()
  endforeach()
endfunction()

function(zepok_rexx_test_not_under other name)
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_row_is(${row} ${other} meant)
    if(meant)
      zepok_rexx_test_name(${row} ${name} test)
      set_tests_properties(${test} PROPERTIES DISABLED TRUE)
    endif()
  endforeach()
endfunction()
