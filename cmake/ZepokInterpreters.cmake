# The REXX interpreters that run the REXX tests, one row each, and the
# tests that run a REXX program through them, loading the library of this
# build by its name "ZEPOK". Every REXX test program, case file, example
# and snippet of the guide is registered once per row that a tree runs,
# with the same programs and the same expected results.
#
# The interpreters that Debian has are the rows that every machine runs.
# Those that Debian lacks are never built here: each is an installed one
# that the user names, by a variable that the presets take from the
# environment variable of the same name. These are all of them:
#
#   ZEPOK_REGINA        the regina of another installed Regina for Linux;
#                       its row is named by the version that it reports,
#                       regina-3.9.5 for a 3.9.5
#   ZEPOK_OOREXX        the rexx of an installed ooRexx (without it, a rexx
#                       on the PATH whose -v says Open Object Rexx):
#                       the rows oorexx and oorexx-requires
#   ZEPOK_REGINA_WIN32  a folder holding regina.exe and regina.dll of an
#   ZEPOK_REGINA_WIN64  installed Regina for Windows, run under wine
#
# The presets hand each to the trees that run its rows, and to no other. A
# row whose interpreter is not named is a skipped test that says why
# (cmake/ZepokTesting.cmake). What is named, the tree runs, or configuring
# stops with the reason: a named interpreter that cannot run, a row whose
# variable the environment names and the tree was not handed, a tree that
# is handed a variable and does not run its rows (zepok_check_named_rows),
# and a tree whose test preset's filter drops a row (zepok_check_test_preset).
#
# Every row proves its identity by the test ROW.identity
# (tests/rexx/identity.rexx): the interpreter that its tests run says the
# version of the row's name and the system of its column system, and a
# Regina for Linux has loaded the libregina that configuring found for it.
#
# The table's columns:
#   name        the row's name; a test NAME runs under it as ROW.NAME
#               (regina.refusals); regina-VERSION is named once its
#               interpreter has said its version
#   platform    the build trees it serves: host (Linux of this machine),
#               i386, arm64, s390x (another Debian architecture,
#               cmake/toolchain-linux-cross.cmake), win32, win64 (mingw-w64)
#   kind        regina or oorexx: whose behaviour a test may be limited to
#   obtained    installed: Debian's package on this machine
#               unpacked: Debian's package of that architecture, laid out
#                 by configuring in ZEPOK_TARGET_DIR (cmake/ZepokLinuxTarget.cmake)
#               named:VARIABLE: the installed one that VARIABLE names
#   runs        native; qemu-user (ZEPOK_TARGET_DIR/run); wine (wine-run,
#               cmake/ZepokWindows.cmake)
#   library     how it finds the library under test: addon-dir (Regina's
#               REGINA_ADDON_DIR, and LD_LIBRARY_PATH); loader
#               (LD_LIBRARY_PATH); beside (ZEPOK.dll copied beside
#               regina.dll, where Windows looks first)
#   system      what its PARSE SOURCE begins with ("-": not checked)
#   facts       what the tests must allow for on that host, separated by
#               commas, "-" for none:
#               rxapi (ooRexx keeps registrations in a daemon: each test
#               gets one of its own, cmake/private-rxapi.sh); requires
#               (each program runs with ::requires 'ZEPOK' LIBRARY added at
#               its end, cmake/with-requires.rex: the package is in the
#               program's namespace before its first line); crlf (lines end
#               in CR LF, and under wine in CR CR LF on standard output
#               and standard error: ctest takes every CR at the end of a
#               line off the output that it matches, so a test expects
#               what it expects on Linux, and a test that reads a
#               program's output itself takes them off too); windows
#               (Windows' files and names: no /proc, no /dev/stdin, no
#               pipe of its own name and no FIFO; the devices CON and NUL;
#               ZEPOK.dll of a 32- or a 64-bit build)
#
# A tree runs the rows of its platform that ZEPOK_INTERPRETERS names (the
# presets choose; by default the first row of the platform).
#
# The functions for the tests:
#   zepok_add_rexx_test(NAME PROGRAM [ARGUMENTS...])
#       the test under every row of the tree
#   zepok_add_interpreter_test(ROW NAME PROGRAM [ARGUMENTS...])
#       the test under one of them
#   zepok_rexx_test_only_under(INTERPRETER NAME)
#   zepok_rexx_test_not_under(INTERPRETER NAME)
#       for a test of some interpreters' own behaviour, called before the
#       test is added: NAME is registered only under the rows INTERPRETER
#       means, or under all but those (say why where it is called).
#       INTERPRETER is a kind (regina, oorexx), a row's name
#       (regina-3.9.5) or a host fact of rows (requires)
#   zepok_rexx_test_skipped_under(INTERPRETER NAME REASON)
#       for a test of what those rows' hosts do not have (a /proc, a
#       FIFO), called before the test is added: under the rows
#       INTERPRETER means, NAME is a skipped test that gives REASON
#       (cmake/ZepokTesting.cmake), ROW.NAME: REASON
#   zepok_rexx_test_properties(NAME PROPERTY VALUE...)
#       set_tests_properties for NAME under every row that has it
#   zepok_rexx_test_append(NAME PROPERTY VALUE [INTERPRETER])
#       appends VALUE to PROPERTY of NAME under every row that has it (or
#       only under those that INTERPRETER means)
#   zepok_rexx_test_expect_under(INTERPRETER NAME PATTERN)
#       where those rows answer otherwise: NAME under the rows INTERPRETER
#       means must print what PATTERN matches
#   zepok_rexx_test_name(ROW NAME OUT)
#       the name of test NAME under ROW, ROW.NAME, in the variable OUT
#   zepok_row_is(ROW INTERPRETER OUT)
#       whether INTERPRETER (as above) means ROW
#   ZEPOK_REXX_INTERPRETERS
#       the rows of the tree that can run here
#
# Every such test carries the labels "rexx" and its row's name. REXX
# programs find the routines that several test programs share (check.rexx,
# functions.rexx) in tests/rexx: Regina through REGINA_MACROS, ooRexx in
# the calling program's own folder, which is the same.
#
# A test's command is, in this order: the rxapi wrapper (rows with the fact
# rxapi), the sanitizer's runtime (below), ZEPOK_REXX_LAUNCHER, the
# interpreter, and with-requires.rex (rows with the fact requires).
#
# Adding an interpreter is one row here, and, if it is obtained, run or
# finds the library in a way no row has yet, that way below.
include_guard(GLOBAL)

set(zepok_interpreter_table
  # name          platform kind   obtained                 runs      library   system facts
  "regina          host    regina installed                native    addon-dir UNIX   -"
  "regina-VERSION  host    regina named:ZEPOK_REGINA       native    addon-dir UNIX   -"
  "oorexx          host    oorexx named:ZEPOK_OOREXX       native    loader    -      rxapi"
  "oorexx-requires host    oorexx named:ZEPOK_OOREXX       native    loader    -      rxapi,requires"
  "regina          i386    regina unpacked                 native    addon-dir UNIX   -"
  "regina          arm64   regina unpacked                 qemu-user addon-dir UNIX   -"
  "regina          s390x   regina unpacked                 qemu-user addon-dir UNIX   -"
  "regina-VERSION  win32   regina named:ZEPOK_REGINA_WIN32 wine      beside    WIN32  crlf,windows"
  "regina-VERSION  win64   regina named:ZEPOK_REGINA_WIN64 wine      beside    WIN64  crlf,windows"
)
# The columns after name and platform, and the facts that the column facts
# may name.
set(zepok_row_fields kind obtained runs library system facts)
set(zepok_row_facts rxapi requires crlf windows)

set(ZEPOK_REGINA "" CACHE FILEPATH
  "The regina of another installed Regina for Linux, for a second Regina row (empty: none)")
set(ZEPOK_REXX_LAUNCHER "" CACHE STRING
  "Command (a list) put before the interpreter in every REXX test, e.g. valgrind;-q")

# ---- The rows of this tree's platform ----------------------------------

# This tree's platform, in OUT: host, a Debian architecture, win32 or win64.
function(zepok_tree_platform out)
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(${out} win64 PARENT_SCOPE)
  elseif(WIN32)
    set(${out} win32 PARENT_SCOPE)
  elseif(ZEPOK_DEBIAN_ARCH)
    set(${out} ${ZEPOK_DEBIAN_ARCH} PARENT_SCOPE)
  else()
    set(${out} host PARENT_SCOPE)
  endif()
endfunction()

# The rows of PLATFORM in the table: their names in zepok_platform_rows,
# and each field as zepok_row_NAME_FIELD (the facts a list).
function(zepok_read_rows platform)
  set(names "")
  set(named "")
  foreach(line IN LISTS zepok_interpreter_table)
    separate_arguments(fields UNIX_COMMAND "${line}")
    list(POP_FRONT fields name row_platform ${zepok_row_fields})
    if(obtained MATCHES "^named:(.+)$")
      list(APPEND named ${CMAKE_MATCH_1})
    endif()
    if(NOT row_platform STREQUAL platform)
      continue()
    endif()
    list(APPEND names ${name})
    string(REPLACE "," ";" facts "${facts}")
    list(REMOVE_ITEM facts -)
    foreach(fact IN LISTS facts)
      if(NOT fact IN_LIST zepok_row_facts)
        message(FATAL_ERROR "Row ${name}: no host fact called ${fact} (${zepok_row_facts})")
      endif()
    endforeach()
    foreach(field IN LISTS zepok_row_fields)
      set(zepok_row_${name}_${field} "${${field}}" PARENT_SCOPE)
    endforeach()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "No REXX interpreter row for the platform ${platform} in ${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
  endif()
  list(REMOVE_DUPLICATES named)
  set(zepok_platform_rows ${names} PARENT_SCOPE)
  set(zepok_named_variables ${named} PARENT_SCOPE)
endfunction()

# What the user names is what the tree runs. A row of ZEPOK_INTERPRETERS
# that is named by a variable (named:VARIABLE) must have been handed it
# when the environment names it: a preset that did not hand it over would
# leave the row skipped, as if nothing were named. And a tree that is
# handed such a variable runs every row of it: a preset that hands it and
# drops a row would never run what the user named. The presets hand each
# to the trees that run its rows, and to no other.
function(zepok_check_named_rows)
  foreach(row IN LISTS zepok_platform_rows)
    if(NOT zepok_row_${row}_obtained MATCHES "^named:(.+)$")
      continue()
    endif()
    set(variable ${CMAKE_MATCH_1})
    if(row IN_LIST ZEPOK_INTERPRETERS AND NOT "$ENV{${variable}}" STREQUAL "" AND "${${variable}}" STREQUAL "")
      message(FATAL_ERROR "The environment names ${variable}=$ENV{${variable}} for the row ${row}, "
        "but this tree was not handed it (its cache variable ${variable} is empty): "
        "the preset of a tree that runs ${row} hands ${variable} over (CMakePresets.json)")
    elseif(NOT row IN_LIST ZEPOK_INTERPRETERS AND NOT "${${variable}}" STREQUAL "")
      message(FATAL_ERROR "${variable}=${${variable}} is handed to this tree, which does not run its row ${row} "
        "(ZEPOK_INTERPRETERS: ${ZEPOK_INTERPRETERS}): a tree that is handed ${variable} runs every row of it, "
        "and a tree that does not run them is not handed it (CMakePresets.json)")
    endif()
  endforeach()
endfunction()

# The row ROW cannot run the interpreter that VARIABLE names, for the
# reason WHY: configuring stops, since the user asked for it.
function(zepok_named_cannot_run row variable why)
  message(FATAL_ERROR "${variable}=${${variable}} cannot be the row ${row}: ${why}")
endfunction()

# ---- Obtaining each row's interpreter ---------------------------------
# Each way sets zepok_command (the interpreter's command, a list),
# zepok_about (a few words for the configure log), where the loader must be
# told, zepok_libraries (the folders of the interpreter's own libraries),
# where the row is named by its version, zepok_name; and what the row's
# identity test holds the interpreter to: for a Regina, zepok_said (what it
# said of its version when configuring ran it, from REXX-Regina_ on) and on
# Linux zepok_libregina (the real path of the folder of its own libregina).
# Where the row cannot run here, zepok_missing says why instead.

# What the Regina of the command ARGN says when run with -v, on standard
# error (REXX-Regina_3.9.5(MT) 5.00 25 Jun 2022): its words from
# REXX-Regina_ on, in SAID (empty where it says none), and the last line
# that it said, with its exit status, in HEARD.
function(zepok_regina_says said heard timeout)
  execute_process(COMMAND ${ARGN} -v INPUT_FILE /dev/null
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status TIMEOUT ${timeout})
  string(REGEX MATCH "REXX-Regina_[^\r\n]*" words "${output}")
  string(STRIP "${words}" words)
  string(STRIP "${output}" output)
  string(REGEX MATCH "[^\r\n]*$" last "${output}")
  string(SUBSTRING "${last}" 0 200 last)
  set(${said} "${words}" PARENT_SCOPE)
  set(${heard} "${last}, status ${status}" PARENT_SCOPE)
endfunction()

# The folder of Debian's libregina for this tree's architecture, under
# ROOT (empty: this machine's), as a real path, in OUT.
function(zepok_debian_libregina root out)
  file(REAL_PATH "${root}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}" folder)
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(zepok_obtain_installed row)
  find_program(REGINA_EXECUTABLE regina PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT REGINA_EXECUTABLE)
    set(zepok_missing "no regina in /usr/bin (Debian: regina-rexx)" PARENT_SCOPE)
    return()
  endif()
  zepok_regina_says(said heard 20 ${REGINA_EXECUTABLE})
  if(NOT said)
    message(FATAL_ERROR "Debian's ${REGINA_EXECUTABLE} says no version when run with -v: ${heard}")
  endif()
  zepok_debian_libregina("" libregina)
  set(zepok_command ${REGINA_EXECUTABLE} PARENT_SCOPE)
  set(zepok_said "${said}" PARENT_SCOPE)
  set(zepok_libregina "${libregina}" PARENT_SCOPE)
  set(zepok_about "${REGINA_EXECUTABLE}, Debian's" PARENT_SCOPE)
endfunction()

function(zepok_obtain_unpacked row)
  # Configuring laid it out (cmake/ZepokLinuxTarget.cmake) and decided how
  # the target's programs run here, which the row must say.
  if(NOT ZEPOK_TARGET_RUNS STREQUAL zepok_row_${row}_runs)
    message(FATAL_ERROR "The ${zepok_platform} row ${row} says it runs ${zepok_row_${row}_runs}, "
      "but ${ZEPOK_TARGET_DIR}/run runs programs ${ZEPOK_TARGET_RUNS}")
  endif()
  zepok_regina_says(said heard 60 ${ZEPOK_TARGET_DIR}/regina)
  if(NOT said)
    message(FATAL_ERROR "Debian's ${ZEPOK_DEBIAN_ARCH} Regina, ${ZEPOK_TARGET_DIR}/regina, says no version when run with -v: ${heard}")
  endif()
  zepok_debian_libregina(${ZEPOK_TARGET_DIR}/root libregina)
  set(zepok_command ${ZEPOK_TARGET_DIR}/regina PARENT_SCOPE)
  set(zepok_said "${said}" PARENT_SCOPE)
  set(zepok_libregina "${libregina}" PARENT_SCOPE)
  set(how natively)
  if(ZEPOK_TARGET_RUNS STREQUAL qemu-user)
    set(how "under qemu-user")
  endif()
  set(zepok_about "Debian's ${ZEPOK_DEBIAN_ARCH} Regina unpacked in ${ZEPOK_TARGET_DIR}, run ${how}" PARENT_SCOPE)
endfunction()

# The row of a Regina, named by the version that it says when run with -v
# (SAID, above): regina-3.9.5, in the variable OUT; empty where it says
# none.
function(zepok_regina_row said out)
  if(said MATCHES "REXX-Regina_([0-9]+(\\.[0-9]+)*)")
    set(${out} regina-${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Another installed Regina for Linux, run with its own libregina: a
# regina whose own library folder is not first on the loader's path loads
# Debian's libregina.so.3 and is Regina 3.6. Its library is beside it or in
# its prefix's lib/.
function(zepok_obtain_named_regina row variable)
  set(regina "${${variable}}")
  if(NOT regina)
    set(zepok_missing "no other Regina named (${variable})" PARENT_SCOPE)
    return()
  endif()
  if(NOT EXISTS "${regina}" OR IS_DIRECTORY "${regina}")
    zepok_named_cannot_run(${row} ${variable} "it is no file")
  endif()
  get_filename_component(folder "${regina}" DIRECTORY)
  get_filename_component(prefix "${folder}" DIRECTORY)
  set(libraries "")
  foreach(candidate IN ITEMS "${folder}" "${prefix}/lib" "${prefix}/lib64")
    file(GLOB found "${candidate}/libregina.so*")
    if(found)
      set(libraries "${candidate}")
      break()
    endif()
  endforeach()
  zepok_regina_says(said heard 20 env "LD_LIBRARY_PATH=${libraries}" "${regina}")
  zepok_regina_row("${said}" name)
  if(NOT name)
    zepok_named_cannot_run(${row} ${variable} "it is no Regina (${regina} -v: ${heard})")
  endif()
  if(libraries)
    file(REAL_PATH "${libraries}" libregina)
    set(zepok_about "${regina}, with its library in ${libraries}" PARENT_SCOPE)
  else()
    zepok_debian_libregina("" libregina)
    set(zepok_about "${regina}, with the system's libregina" PARENT_SCOPE)
  endif()
  set(zepok_name ${name} PARENT_SCOPE)
  set(zepok_command "${regina}" PARENT_SCOPE)
  set(zepok_libraries ${libraries} PARENT_SCOPE)
  set(zepok_said "${said}" PARENT_SCOPE)
  set(zepok_libregina "${libregina}" PARENT_SCOPE)
endfunction()

# One ooRexx for every row that names it (cmake/ZepokOoRexx.cmake), and
# the wrapper that gives each of its tests an rxapi of its own.
function(zepok_obtain_named_oorexx row variable)
  include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ZepokOoRexx.cmake)
  zepok_oorexx()
  if(NOT zepok_oorexx AND ${variable})
    zepok_named_cannot_run(${row} ${variable} "${zepok_oorexx_missing}")
  elseif(NOT zepok_oorexx)
    set(zepok_missing "${zepok_oorexx_missing}" PARENT_SCOPE)
    return()
  endif()
  set(zepok_command ${zepok_oorexx} PARENT_SCOPE)
  set(zepok_about "${zepok_oorexx}, ${zepok_oorexx_from}" PARENT_SCOPE)
  set(zepok_private_rxapi ${zepok_private_rxapi} PARENT_SCOPE)
  set(zepok_rxapi_root ${zepok_rxapi_root} PARENT_SCOPE)
endfunction()

# An installed Regina for Windows: the folder of its regina.exe and
# regina.dll that VARIABLE names. Copies of the two, with a copy of
# ZEPOK.dll beside them, in NAME/run, where Windows finds the DLL first.
# The row is named by the version that regina.exe -v reports under wine;
# the folder is zepok_windows_regina for the tests that install the
# archive beside it (tests/windows), and where the row cannot run,
# zepok_windows_regina_missing says why.
function(zepok_obtain_named_regina_windows row variable)
  set(${variable} "" CACHE PATH
    "The folder of an installed Regina for Windows (${zepok_platform}), its regina.exe and regina.dll")
  set(folder "${${variable}}")
  if(NOT folder)
    set(missing "no Regina for Windows named (${variable})")
    set(zepok_missing "${missing}" PARENT_SCOPE)
    set(zepok_windows_regina_missing "${missing}" PARENT_SCOPE)
    return()
  elseif(NOT EXISTS "${folder}/regina.exe" OR NOT EXISTS "${folder}/regina.dll")
    zepok_named_cannot_run(${row} ${variable} "it holds no regina.exe and regina.dll")
  elseif(NOT ZEPOK_WINE_RUN)
    zepok_named_cannot_run(${row} ${variable} "no wine runs it here (Debian: wine, wine32:i386, wine64)")
  endif()
  zepok_regina_says(said heard 300 ${ZEPOK_WINE_RUN} "${folder}/regina.exe")
  execute_process(COMMAND ${ZEPOK_WINE_RUN} --wait TIMEOUT 300)
  zepok_regina_row("${said}" name)
  if(NOT name)
    zepok_named_cannot_run(${row} ${variable} "it holds no Regina (regina.exe -v under wine: ${heard})")
  endif()
  set(run ${CMAKE_BINARY_DIR}/${name}/run)
  set(files ${run}/regina.exe ${run}/regina.dll ${run}/ZEPOK.dll)
  add_custom_command(OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${run}
    COMMAND ${CMAKE_COMMAND} -E copy ${folder}/regina.exe ${folder}/regina.dll $<TARGET_FILE:ZEPOK> ${run}
    DEPENDS ${folder}/regina.exe ${folder}/regina.dll ZEPOK
    COMMENT "Putting ZEPOK.dll beside the regina.dll of ${name}")
  add_custom_target(${name}_with_zepok ALL DEPENDS ${files})
  set(zepok_windows_regina "${folder}" PARENT_SCOPE)
  set(zepok_name ${name} PARENT_SCOPE)
  set(zepok_said "${said}" PARENT_SCOPE)
  set(zepok_command ${ZEPOK_WINE_RUN} ${run}/regina.exe PARENT_SCOPE)
  set(zepok_about "${folder}, in ${run} with ZEPOK.dll" PARENT_SCOPE)
endfunction()

# The way ROW is obtained, its column "obtained": a macro, so that what the
# way sets (above) is set where it is called.
macro(zepok_obtain_row row)
  set(obtained ${zepok_row_${row}_obtained})
  if(obtained STREQUAL installed)
    zepok_obtain_installed(${row})
  elseif(obtained STREQUAL unpacked)
    zepok_obtain_unpacked(${row})
  elseif(obtained MATCHES "^named:(.+)$" AND zepok_row_${row}_kind STREQUAL oorexx)
    zepok_obtain_named_oorexx(${row} ${CMAKE_MATCH_1})
  elseif(obtained MATCHES "^named:(.+)$" AND WIN32)
    zepok_obtain_named_regina_windows(${row} ${CMAKE_MATCH_1})
  elseif(obtained MATCHES "^named:(.+)$")
    zepok_obtain_named_regina(${row} ${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "Row ${row}: no way of obtaining an interpreter called ${obtained}")
  endif()
endmacro()

# ---- What the tests of a row run, and with what ------------------------

# The interpreter is not instrumented: for a library built with
# AddressSanitizer or ThreadSanitizer (g++) that sanitizer's runtime has to
# be loaded first. It is preloaded here alone, by env just before the
# interpreter, so that no other program of a test's command has it (a
# wrapper, or the script that tells the streams apart, is no program under
# test); what the interpreter starts, its shell commands and ooRexx's
# rxapi, inherits it. The command that does so (a list, or empty) in OUT.
function(zepok_sanitizer_preload out)
  set(preload "")
  foreach(sanitizer IN ITEMS address thread)
    string(REPLACE "address" "asan" runtime ${sanitizer})
    string(REPLACE "thread" "tsan" runtime ${runtime})
    if(ZEPOK_SANITIZER MATCHES ${sanitizer})
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${runtime}.so
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
      set(preload env LD_PRELOAD=${runtime_path})
    endif()
  endforeach()
  set(${out} ${preload} PARENT_SCOPE)
endfunction()

# The command of ROW's tests, before the program, in OUT: the rxapi
# wrapper, the sanitizer's runtime, ZEPOK_REXX_LAUNCHER, the interpreter
# (INTERPRETER...) and with-requires.rex.
function(zepok_row_command row out)
  set(command ${zepok_preload} ${ZEPOK_REXX_LAUNCHER} ${ARGN})
  if(rxapi IN_LIST zepok_row_${row}_facts)
    list(PREPEND command ${zepok_private_rxapi} ${zepok_rxapi_root})
  endif()
  if(requires IN_LIST zepok_row_${row}_facts)
    list(APPEND command ${PROJECT_SOURCE_DIR}/cmake/with-requires.rex)
  endif()
  set(${out} ${command} PARENT_SCOPE)
endfunction()

# The environment of ROW's tests, in OUT: where its interpreter finds the
# library under test (its column "library"), then its own LIBRARIES, and
# for a Regina the folder of the routines that the test programs share.
function(zepok_row_environment row libraries out)
  set(environment "")
  set(library_dir $<TARGET_FILE_DIR:ZEPOK>)
  set(loader_path ${libraries})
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
  set(${out} ${environment} PARENT_SCOPE)
endfunction()

# The fixtures that ROW's tests need, in OUT: an rxapi's folder, wine's
# prefix.
function(zepok_row_fixtures row out)
  set(fixtures "")
  if(rxapi IN_LIST zepok_row_${row}_facts)
    list(APPEND fixtures zepok_rxapi)
  endif()
  if(zepok_row_${row}_runs STREQUAL wine)
    list(APPEND fixtures zepok_wine)
  endif()
  set(${out} ${fixtures} PARENT_SCOPE)
endfunction()

# The row ROW named NAME, by its version: the table's fields under that
# name.
function(zepok_name_row row name)
  if(name IN_LIST zepok_platform_rows OR name IN_LIST ZEPOK_REXX_INTERPRETERS)
    message(FATAL_ERROR "Row ${row} is ${name}, which the tree has already")
  endif()
  set(fields "")
  foreach(field IN LISTS zepok_row_fields)
    set(zepok_row_${name}_${field} "${zepok_row_${row}_${field}}")
    list(APPEND fields zepok_row_${name}_${field})
  endforeach()
  return(PROPAGATE ${fields})
endfunction()

# ROW of the table, obtained, named, and given its command, environment,
# labels and fixtures, as zepok_NAME_FIELD under the row's own
# name, which joins ZEPOK_REXX_INTERPRETERS; or its skipped test, saying
# why not.
function(zepok_add_row row)
  # Its identity test, or its skipped test in its place.
  set_property(GLOBAL APPEND PROPERTY zepok_tested_files ${PROJECT_SOURCE_DIR}/tests/rexx/identity.rexx)
  foreach(output IN ITEMS command about libraries said libregina missing)
    set(zepok_${output} "")
  endforeach()
  set(zepok_name ${row})
  zepok_obtain_row(${row})
  if(zepok_missing)
    zepok_add_skipped_test(${row} "${zepok_missing}" rexx ${row})
    set_property(GLOBAL APPEND PROPERTY zepok_row_tests "${row}: ${zepok_missing}")
    message(STATUS "REXX interpreter row ${row} skipped: ${zepok_missing}")
    return(PROPAGATE zepok_windows_regina_missing)
  endif()
  set(renamed "")
  if(NOT zepok_name STREQUAL row)
    zepok_name_row(${row} ${zepok_name})
    set(row ${zepok_name})
    foreach(field IN LISTS zepok_row_fields)
      list(APPEND renamed zepok_row_${row}_${field})
    endforeach()
  endif()
  zepok_row_command(${row} zepok_${row}_command ${zepok_command})
  zepok_row_environment(${row} "${zepok_libraries}" zepok_${row}_environment)
  set(zepok_${row}_labels rexx ${row})
  zepok_row_fixtures(${row} zepok_${row}_fixtures)
  list(APPEND ZEPOK_REXX_INTERPRETERS ${row})
  list(APPEND zepok_rows_about "${row} (${zepok_about})")
  zepok_add_identity_test(${row} "${zepok_said}" "${zepok_libregina}")
  set(row_variables "")
  foreach(field IN ITEMS command environment labels fixtures)
    list(APPEND row_variables zepok_${row}_${field})
  endforeach()
  return(PROPAGATE ZEPOK_REXX_INTERPRETERS zepok_rows_about ${row_variables} ${renamed}
    zepok_private_rxapi zepok_rxapi_root zepok_windows_regina)
endfunction()

# ---- The tests ---------------------------------------------------------

function(zepok_rexx_test_name row name out)
  set(${out} ${row}.${name} PARENT_SCOPE)
endfunction()

# Whether ROW is meant by INTERPRETER (see above), in OUT.
function(zepok_row_is row interpreter out)
  if(interpreter STREQUAL row OR interpreter STREQUAL zepok_row_${row}_kind
     OR interpreter IN_LIST zepok_row_${row}_facts)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The rows that a test of some interpreters' own behaviour is limited to
# are kept, before it is added, as the global properties
# zepok_only_under_NAME and zepok_not_under_NAME, and those that it is
# skipped under as zepok_skipped_under_NAME, each with its reason in
# zepok_skipped_under_NAME_INTERPRETER.
function(zepok_limit_rexx_test how interpreter name)
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_rexx_test_name(${row} ${name} test)
    if(TEST ${test})
      message(FATAL_ERROR "zepok_rexx_test_${how}(${interpreter} ${name}) after ${test} was added: call it first")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY zepok_${how}_${name} ${interpreter})
endfunction()
function(zepok_rexx_test_only_under interpreter name)
  zepok_limit_rexx_test(only_under ${interpreter} ${name})
endfunction()
function(zepok_rexx_test_not_under interpreter name)
  zepok_limit_rexx_test(not_under ${interpreter} ${name})
endfunction()
function(zepok_rexx_test_skipped_under interpreter name reason)
  zepok_limit_rexx_test(skipped_under ${interpreter} ${name})
  set_property(GLOBAL PROPERTY zepok_skipped_under_${name}_${interpreter} "${reason}")
endfunction()

# Whether the test NAME is to be registered under ROW, in OUT.
function(zepok_rexx_test_under row name out)
  set(${out} TRUE PARENT_SCOPE)
  get_property(only GLOBAL PROPERTY zepok_only_under_${name})
  foreach(interpreter IN LISTS only)
    zepok_row_is(${row} ${interpreter} meant)
    if(NOT meant)
      set(${out} FALSE PARENT_SCOPE)
    endif()
  endforeach()
  get_property(not GLOBAL PROPERTY zepok_not_under_${name})
  foreach(interpreter IN LISTS not)
    zepok_row_is(${row} ${interpreter} meant)
    if(meant)
      set(${out} FALSE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(zepok_add_interpreter_test row name program)
  if(NOT row IN_LIST ZEPOK_REXX_INTERPRETERS)
    return()
  endif()
  zepok_rexx_test_under(${row} ${name} under)
  if(NOT under)
    return()
  endif()
  zepok_rexx_test_name(${row} ${name} test)
  get_property(skipped GLOBAL PROPERTY zepok_skipped_under_${name})
  foreach(interpreter IN LISTS skipped)
    zepok_row_is(${row} ${interpreter} meant)
    if(meant)
      get_property(reason GLOBAL PROPERTY zepok_skipped_under_${name}_${interpreter})
      zepok_add_skipped_test(${test} "${reason}" ${zepok_${row}_labels})
      return()
    endif()
  endforeach()
  add_test(NAME ${test} COMMAND ${zepok_${row}_command} ${program} ${ARGN})
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "${zepok_${row}_environment}"
    LABELS "${zepok_${row}_labels}"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/rexx)
  if(zepok_${row}_fixtures)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${zepok_${row}_fixtures}")
  endif()
endfunction()

# The files that the REXX tests run are kept, whether or not a row runs
# them here, for the check that every file under tests/rexx has a test.
function(zepok_add_rexx_test name program)
  set_property(GLOBAL APPEND PROPERTY zepok_tested_files ${program} ${ARGN})
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_add_interpreter_test(${row} ${name} ${program} ${ARGN})
  endforeach()
endfunction()

# Appends VALUE to the PROPERTY of the test NAME under every row that has
# it, or with INTERPRETER only under the rows that it means.
function(zepok_rexx_test_append name property value)
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    set(meant TRUE)
    if(ARGC GREATER 3)
      zepok_row_is(${row} ${ARGV3} meant)
    endif()
    zepok_rexx_test_name(${row} ${name} test)
    if(meant AND TEST ${test})
      set_property(TEST ${test} APPEND PROPERTY ${property} ${value})
    endif()
  endforeach()
endfunction()

# Where some rows answer otherwise: the test NAME under the rows that
# INTERPRETER means, where there are any, must print what PATTERN matches.
function(zepok_rexx_test_expect_under interpreter name pattern)
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_row_is(${row} ${interpreter} meant)
    zepok_rexx_test_name(${row} ${name} test)
    if(meant AND TEST ${test})
      set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
    endif()
  endforeach()
endfunction()

function(zepok_rexx_test_properties name)
  # ARGN would lose the escape of a ; in a value (a pattern, for example).
  cmake_parse_arguments(PARSE_ARGV 1 property "" "" "")
  foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_rexx_test_name(${row} ${name} test)
    if(NOT TEST ${test})
      continue()
    endif()
    set_tests_properties(${test} PROPERTIES ${property_UNPARSED_ARGUMENTS})
  endforeach()
endfunction()

# ---- Each row's identity -----------------------------------------------

# ROW.identity: the interpreter that the row's tests run is the one that its
# name and configuring say (tests/rexx/identity.rexx), SAID and LIBREGINA
# as obtaining it found them. The program's controls run under the first
# Regina for Linux of the tree, where all of its checks apply: each is told
# one thing that the interpreter is not, and must report that difference.
function(zepok_add_identity_test row said libregina)
  set(program ${PROJECT_SOURCE_DIR}/tests/rexx/identity.rexx)
  zepok_add_interpreter_test(${row} identity ${program}
    ${row} ${zepok_row_${row}_kind} ${zepok_row_${row}_system})
  zepok_rexx_test_name(${row} identity test)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    "ZEPOK_ROW_SAID=${said}" "ZEPOK_ROW_LIBREGINA=${libregina}")
  set_property(GLOBAL APPEND PROPERTY zepok_row_tests ${test})

  get_property(controlled GLOBAL PROPERTY zepok_identity_controlled)
  if(controlled OR NOT zepok_row_${row}_kind STREQUAL regina OR NOT zepok_row_${row}_system STREQUAL "UNIX")
    return()
  endif()
  set_property(GLOBAL PROPERTY zepok_identity_controlled ${row})
  # name | arguments | ZEPOK_ROW_SAID | ZEPOK_ROW_LIBREGINA | the difference it must report
  foreach(case IN ITEMS
      "another_version|regina-0.1 regina UNIX|${said}|${libregina}|the row regina-0.1 says"
      "another_said|${row} regina UNIX|REXX-Regina_0.1(MT) 5.00 1 Jan 2000|${libregina}|configuring heard"
      "another_system|${row} regina WIN64|${said}|${libregina}|the row runs on WIN64"
      "another_libregina|${row} regina UNIX|${said}|/nonexistent|libregina mapped from")
    string(REPLACE "|" ";" case "${case}")
    list(POP_FRONT case name arguments case_said case_libregina difference)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    set(control identity.control.${name})
    add_test(NAME ${control} COMMAND ${zepok_${row}_command} ${program} ${arguments})
    set_tests_properties(${control} PROPERTIES
      ENVIRONMENT "${zepok_${row}_environment};ZEPOK_ROW_SAID=${case_said};ZEPOK_ROW_LIBREGINA=${case_libregina}"
      LABELS "${zepok_${row}_labels}"
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/rexx
      PASS_REGULAR_EXPRESSION "differs: ${difference}")
  endforeach()
endfunction()

# ---- What the user names: the controls ----------------------------------

# Configuring stops where a named interpreter cannot run (a path that is
# nothing), where the environment names one that the tree was not handed,
# and where the tree is handed one and does not run its rows. Each control
# configures this source again, in interpreters-named/CASE, as this tree
# is configured but with nothing named except what the case names, and
# must stop with that reason: VARIABLE.unusable, VARIABLE.not_handed and
# VARIABLE.row_dropped for each VARIABLE that names rows of this platform.
function(zepok_add_named_controls)
  set(nothing ${CMAKE_BINARY_DIR}/interpreters-named/no-such-interpreter)
  set(configure ${CMAKE_COMMAND} --fresh -S ${PROJECT_SOURCE_DIR} -G ${CMAKE_GENERATOR}
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
  if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND configure --toolchain ${CMAKE_TOOLCHAIN_FILE})
  endif()
  if(ZEPOK_MINGW_TRIPLET)
    list(APPEND configure -DZEPOK_MINGW_TRIPLET=${ZEPOK_MINGW_TRIPLET})
  endif()
  set(environment ${CMAKE_COMMAND} -E env)
  foreach(variable IN LISTS zepok_named_variables)
    list(APPEND environment --unset=${variable})
  endforeach()
  foreach(variable IN LISTS zepok_named_variables)
    set(rows "")
    set(others "")
    foreach(row IN LISTS zepok_platform_rows)
      if(zepok_row_${row}_obtained STREQUAL "named:${variable}")
        list(APPEND rows ${row})
      else()
        list(APPEND others ${row})
      endif()
    endforeach()
    if(NOT rows)
      continue()
    endif()
    list(JOIN rows "$<SEMICOLON>" rows)
    list(JOIN others "$<SEMICOLON>" others)
    # case | environment | ZEPOK_INTERPRETERS | cache | the reason it must give
    foreach(case IN ITEMS
        "unusable||${rows}|-D${variable}=${nothing}|cannot be the row"
        "not_handed|${variable}=${nothing}|${rows}||was not handed"
        "row_dropped||${others}|-D${variable}=${nothing}|does not run its row")
      string(REPLACE "|" ";" case "${case}")
      list(POP_FRONT case name named rows_run cache reason)
      set(test interpreters.named.${variable}.${name})
      add_test(NAME ${test} COMMAND ${environment} ${named} ${configure}
        -B ${CMAKE_BINARY_DIR}/interpreters-named/${variable}.${name} "-DZEPOK_INTERPRETERS=${rows_run}" ${cache})
      # CMake wraps a long message at blanks.
      string(REPLACE " " "[ \n]+" reason "${reason}")
      set_tests_properties(${test} PROPERTIES
        PASS_REGULAR_EXPRESSION "${reason}" LABELS interpreters TIMEOUT 120)
    endforeach()
  endforeach()
endfunction()

# ---- The test preset of this tree --------------------------------------

# Whether ctest keeps the test NAME with the labels LABELS under a filter
# whose regular expressions (empty: none) are INCLUDE_NAME, INCLUDE_LABEL,
# EXCLUDE_NAME and EXCLUDE_LABEL, in OUT.
function(zepok_filter_keeps include_name include_label exclude_name exclude_label name labels out)
  set(labelled FALSE)
  set(excluded_label FALSE)
  foreach(label IN LISTS labels)
    if(NOT include_label STREQUAL "" AND label MATCHES "${include_label}")
      set(labelled TRUE)
    endif()
    if(NOT exclude_label STREQUAL "" AND label MATCHES "${exclude_label}")
      set(excluded_label TRUE)
    endif()
  endforeach()
  if((NOT include_name STREQUAL "" AND NOT name MATCHES "${include_name}")
     OR (NOT include_label STREQUAL "" AND NOT labelled)
     OR (NOT exclude_name STREQUAL "" AND name MATCHES "${exclude_name}")
     OR excluded_label)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The member MEMBER... of the test preset PRESET in the presets JSON, or of
# the first preset that it inherits it from, as CMake takes it: its value
# in OUT, empty where none has it.
function(zepok_test_preset_member json preset out)
  set(${out} "" PARENT_SCOPE)
  string(JSON count LENGTH "${json}" testPresets)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${json}" testPresets ${index} name)
    if(NOT name STREQUAL preset)
      continue()
    endif()
    string(JSON value ERROR_VARIABLE missing GET "${json}" testPresets ${index} ${ARGN})
    if(NOT missing)
      set(${out} "${value}" PARENT_SCOPE)
      return()
    endif()
    string(JSON parents ERROR_VARIABLE missing GET "${json}" testPresets ${index} inherits)
    if(missing)
      return()
    endif()
    string(JSON type TYPE "${json}" testPresets ${index} inherits)
    if(type STREQUAL ARRAY)
      string(JSON length LENGTH "${json}" testPresets ${index} inherits)
      set(parents "")
      math(EXPR length "${length} - 1")
      foreach(position RANGE ${length})
        string(JSON parent GET "${json}" testPresets ${index} inherits ${position})
        list(APPEND parents ${parent})
      endforeach()
    endif()
    foreach(parent IN LISTS parents)
      zepok_test_preset_member("${json}" ${parent} value ${ARGN})
      if(NOT value STREQUAL "")
        set(${out} "${value}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
    return()
  endforeach()
endfunction()

# The tree build/PRESET is tested by the test preset PRESET of
# CMakePresets.json: its filter must keep every row of the tree, a test of
# each (its identity test, or the skipped test that stands for it), since
# one that drops a row drops all of that row's tests, unsaid. The check
# reads the filters' names and labels, included and excluded; a filter of
# other members stops it.
function(zepok_check_test_preset)
  set(file ${PROJECT_SOURCE_DIR}/CMakePresets.json)
  get_filename_component(builds "${CMAKE_BINARY_DIR}" DIRECTORY)
  get_filename_component(preset "${CMAKE_BINARY_DIR}" NAME)
  if(NOT builds STREQUAL "${PROJECT_SOURCE_DIR}/build" OR NOT EXISTS ${file})
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} json)
  string(JSON count LENGTH "${json}" testPresets)
  math(EXPR last "${count} - 1")
  set(tested FALSE)
  foreach(index RANGE ${last})
    string(JSON name GET "${json}" testPresets ${index} name)
    if(name STREQUAL preset)
      set(tested TRUE)
    endif()
    foreach(member IN ITEMS "" include exclude)
      string(JSON object ERROR_VARIABLE missing GET "${json}" testPresets ${index} filter ${member})
      if(missing)
        continue()
      endif()
      string(JSON members LENGTH "${object}")
      math(EXPR members "${members} - 1")
      foreach(position RANGE ${members})
        string(JSON key MEMBER "${object}" ${position})
        if((member STREQUAL "" AND NOT key MATCHES "^(include|exclude)$")
           OR (NOT member STREQUAL "" AND NOT key MATCHES "^(name|label)$"))
          message(FATAL_ERROR "The test preset ${name} of ${file} filters by ${member} ${key}, "
            "which the check of the rows against the filters does not read (${CMAKE_CURRENT_FUNCTION})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(NOT tested)
    return()
  endif()
  foreach(member IN ITEMS include_name include_label exclude_name exclude_label)
    string(REPLACE "_" ";" path ${member})
    zepok_test_preset_member("${json}" ${preset} ${member} filter ${path})
  endforeach()
  # The check's control: a label that a row's name only begins with does
  # not keep that row.
  zepok_filter_keeps("" "^oorexx$" "" "" oorexx-requires.identity "rexx;oorexx-requires" kept)
  if(kept)
    message(FATAL_ERROR "${CMAKE_CURRENT_FUNCTION} keeps a row whose label its control's filter does not match")
  endif()
  get_property(tests GLOBAL PROPERTY zepok_row_tests)
  foreach(test IN LISTS tests)
    get_test_property("${test}" LABELS labels)
    zepok_filter_keeps("${include_name}" "${include_label}" "${exclude_name}" "${exclude_label}"
      "${test}" "${labels}" kept)
    if(NOT kept)
      message(FATAL_ERROR "The test preset ${preset} of ${file} drops a row of its tree, the test ${test} "
        "(labels ${labels}) and every other of that row: its filter (include name '${include_name}', "
        "label '${include_label}'; exclude name '${exclude_name}', label '${exclude_label}') "
        "must keep every row of ZEPOK_INTERPRETERS")
    endif()
  endforeach()
endfunction()

# ---- This tree's rows ----------------------------------------------------

zepok_tree_platform(zepok_platform)
zepok_read_rows(${zepok_platform})
list(GET zepok_platform_rows 0 zepok_first_row)
set(ZEPOK_INTERPRETERS ${zepok_first_row} CACHE STRING
  "The interpreter rows (cmake/ZepokInterpreters.cmake) whose REXX tests this tree runs")
foreach(row IN LISTS ZEPOK_INTERPRETERS)
  if(NOT row IN_LIST zepok_platform_rows)
    message(FATAL_ERROR "ZEPOK_INTERPRETERS: no row ${row} for ${zepok_platform} (rows: ${zepok_platform_rows})")
  endif()
endforeach()

zepok_check_named_rows()
zepok_sanitizer_preload(zepok_preload)
set(ZEPOK_REXX_INTERPRETERS "")
set(zepok_rows_about "")
foreach(row IN LISTS ZEPOK_INTERPRETERS)
  zepok_add_row(${row})
endforeach()
list(JOIN zepok_rows_about ", " zepok_rows_about)
if(NOT zepok_rows_about)
  set(zepok_rows_about none)
endif()
message(STATUS "REXX interpreters: ${zepok_rows_about}")
zepok_add_named_controls()
zepok_check_test_preset()

# Nothing that the interpreters started may outlive the tests: no rxapi
# daemon under this tree's folder (private-rxapi.sh ROOT stops any it
# finds, and fails). The last test checks it, after every test that could
# start one, and alone. Wine's prefix, a fixture of every test under wine,
# the unit tests' too, has its own last test (tests/windows).
set(zepok_fixtures "")
foreach(row IN LISTS ZEPOK_REXX_INTERPRETERS)
  list(APPEND zepok_fixtures ${zepok_${row}_fixtures})
endforeach()
if(zepok_rxapi IN_LIST zepok_fixtures)
  add_test(NAME interpreters.nothing_left.rxapi COMMAND ${zepok_private_rxapi} ${zepok_rxapi_root})
  set_tests_properties(interpreters.nothing_left.rxapi PROPERTIES
    FIXTURES_CLEANUP zepok_rxapi RUN_SERIAL TRUE LABELS "rexx;${ZEPOK_REXX_INTERPRETERS}")
endif()
