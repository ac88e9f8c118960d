# The REXX interpreters that run the REXX tests: one row each. Every REXX
# test program, case file, example and snippet of the guide is registered
# once per row that a build tree runs (cmake/ZepokRexxTests.cmake).
#
#   name        the row's name; a test NAME runs under it as ROW.NAME
#               (oorexx.registration)
#   platform    the build trees it serves: host (Linux of this machine),
#               i386, arm64, s390x (another Debian architecture,
#               cmake/toolchain-linux-cross.cmake), win32, win64 (mingw-w64)
#   kind        regina or oorexx: whose behaviour a test may be limited to
#   version     the interpreter's version
#   obtained    installed: Debian's package on this machine
#               unpacked: Debian's package of that architecture, laid out by
#                 packaging/fetch-target.sh in ZEPOK_TARGET_DIR
#               built: from its source in ../shared, on this machine, once
#                 per build tree
#               named-windows: an installed Regina for Windows, the folder
#                 of regina.exe and regina.dll that ZEPOK_REGINA_WIN32 or
#                 ZEPOK_REGINA_WIN64 names; the row goes by the version
#                 that it reports (regina-3.9.5 for a 3.9.5)
#               installed-or-built: an installed one, else built from
#                 ../shared (cmake/ZepokOoRexx.cmake)
#   runs        native; qemu-user (ZEPOK_TARGET_DIR/run); wine (wine-run,
#               cmake/ZepokWindows.cmake)
#   library     how it finds the library under test: addon-dir (Regina's
#               REGINA_ADDON_DIR, and LD_LIBRARY_PATH); loader
#               (LD_LIBRARY_PATH); beside (ZEPOK.dll copied beside
#               regina.dll, where Windows looks first)
#   facts       what the tests must allow for on that host, separated by
#               commas, "-" for none:
#               rxapi (ooRexx keeps registrations in a daemon: each test
#               gets one of its own, cmake/private-rxapi.sh); requires
#               (each program runs with ::requires 'ZEPOK' LIBRARY added at
#               its end, cmake/with-requires.rex: the package is in the
#               program's namespace before its first line); crlf (lines end
#               in CR LF)
#
# A tree runs the rows of its platform that ZEPOK_INTERPRETERS names
# (the presets choose; by default the first row of the platform). A row
# whose interpreter cannot be had here (its source or wine missing) is
# skipped, and configuring says so in one line.
#
# Adding an interpreter is one row here, and, if it is obtained, run or
# finds the library in a way no row has yet, that way below.
include_guard(GLOBAL)

set(zepok_interpreter_table
  # name        platform kind   version obtained           runs      library   facts
  "regina       host     regina 3.6     installed          native    addon-dir -"
  "regina-3.9.5 host     regina 3.9.5   built              native    addon-dir -"
  "oorexx       host     oorexx 5.3.0   installed-or-built native    loader    rxapi"
  "oorexx-requires host   oorexx 5.3.0   installed-or-built native    loader    rxapi,requires"
  "regina       i386     regina 3.6     unpacked           native    addon-dir -"
  "regina       arm64    regina 3.6     unpacked           qemu-user addon-dir -"
  "regina       s390x    regina 3.6     unpacked           qemu-user addon-dir -"
  "regina-windows win32  regina reported named-windows    wine      beside    crlf"
  "regina-windows win64  regina reported named-windows    wine      beside    crlf"
)

# Where the sources of the rows that are built come from.
get_filename_component(source ${PROJECT_SOURCE_DIR}/../shared/regina/regina-3.9.5-src.tar.xz ABSOLUTE)
set(ZEPOK_REGINA_SOURCE ${source} CACHE FILEPATH
  "Source archive of Regina 3.9.5, built for the regina-3.9.5 rows")
include(${CMAKE_CURRENT_LIST_DIR}/ZepokOoRexx.cmake)   # ooRexx's: ZEPOK_OOREXX

# This tree's platform.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(zepok_platform win64)
elseif(WIN32)
  set(zepok_platform win32)
elseif(ZEPOK_DEBIAN_ARCH)
  set(zepok_platform ${ZEPOK_DEBIAN_ARCH})
else()
  set(zepok_platform host)
endif()

# The rows of this platform: zepok_row_NAME_FIELD for each.
set(zepok_platform_rows "")
foreach(row IN LISTS zepok_interpreter_table)
  separate_arguments(fields UNIX_COMMAND "${row}")
  list(GET fields 1 platform)
  if(NOT platform STREQUAL zepok_platform)
    continue()
  endif()
  list(GET fields 0 name)
  list(APPEND zepok_platform_rows ${name})
  set(index 2)
  foreach(field IN ITEMS kind version obtained runs library facts)
    list(GET fields ${index} zepok_row_${name}_${field})
    math(EXPR index "${index} + 1")
  endforeach()
  string(REPLACE "," ";" zepok_row_${name}_facts "${zepok_row_${name}_facts}")
endforeach()
if(NOT zepok_platform_rows)
  message(FATAL_ERROR "No REXX interpreter row for the platform ${zepok_platform} in ${CMAKE_CURRENT_LIST_FILE}")
endif()
list(GET zepok_platform_rows 0 first_row)
set(ZEPOK_INTERPRETERS ${first_row} CACHE STRING
  "The interpreter rows (cmake/ZepokInterpreters.cmake) whose REXX tests this tree runs")
foreach(name IN LISTS ZEPOK_INTERPRETERS)
  if(NOT name IN_LIST zepok_platform_rows)
    message(FATAL_ERROR "ZEPOK_INTERPRETERS: no row ${name} for ${zepok_platform} (rows: ${zepok_platform_rows})")
  endif()
endforeach()

# ---- Obtaining each row's interpreter ---------------------------------
# Each way sets zepok_command (the interpreter's command, a list),
# zepok_about (a few words for the configure log) and, where the loader
# must be told, zepok_libraries (the folders of the interpreter's own
# libraries), and where the row goes by the version that its interpreter
# reports, zepok_name and zepok_version; or zepok_missing (why the row
# cannot run here).

function(zepok_obtain_installed name)
  find_program(REGINA_EXECUTABLE regina)
  if(NOT REGINA_EXECUTABLE)
    set(zepok_missing "no regina on the PATH (Debian: regina-rexx)" PARENT_SCOPE)
    return()
  endif()
  set(zepok_command ${REGINA_EXECUTABLE} PARENT_SCOPE)
  set(zepok_about "${REGINA_EXECUTABLE}, installed" PARENT_SCOPE)
endfunction()

function(zepok_obtain_unpacked name)
  set(wrapper ${ZEPOK_TARGET_DIR}/regina)
  if(NOT EXISTS ${wrapper})
    set(zepok_missing "no ${wrapper} (packaging/fetch-target.sh ${ZEPOK_DEBIAN_ARCH})" PARENT_SCOPE)
    return()
  endif()
  # The row says how the target's programs run; fetch-target.sh decided.
  file(READ ${ZEPOK_TARGET_DIR}/run run)
  if(run MATCHES "exec qemu-")
    set(runs qemu-user)
  else()
    set(runs native)
  endif()
  if(NOT runs STREQUAL zepok_row_${name}_runs)
    message(FATAL_ERROR "The ${zepok_platform} row ${name} says it runs ${zepok_row_${name}_runs}, "
      "but ${ZEPOK_TARGET_DIR}/run runs programs ${runs}")
  endif()
  set(zepok_command ${wrapper} PARENT_SCOPE)
  set(zepok_about "Debian's ${ZEPOK_DEBIAN_ARCH} Regina unpacked in ${ZEPOK_TARGET_DIR}" PARENT_SCOPE)
endfunction()

# Regina 3.9.5 from its source archive, into the tree as the external
# project NAME, whose prefix is the folder NAME; the arguments are
# ExternalProject_Add's for its steps. Sets zepok_missing where there is no
# archive.
function(zepok_regina_project name)
  if(NOT EXISTS ${ZEPOK_REGINA_SOURCE})
    set(zepok_missing "no source at ${ZEPOK_REGINA_SOURCE}" PARENT_SCOPE)
    return()
  endif()
  include(ExternalProject)
  ExternalProject_Add(${name}
    URL ${ZEPOK_REGINA_SOURCE}
    DOWNLOAD_EXTRACT_TIMESTAMP OFF
    PREFIX ${CMAKE_BINARY_DIR}/${name}
    ${ARGN}
    INSTALL_COMMAND ""
    LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_BUILD ON LOG_OUTPUT_ON_FAILURE ON)
endfunction()

# Built with its own configure and make: one make job (its makefile moves
# objects aside and back, and races). Its `make install` stops short; the
# built tree is used as it is, its libregina.so found through the tests'
# LD_LIBRARY_PATH.
function(zepok_obtain_built name)
  zepok_regina_project(${name}
    BUILD_IN_SOURCE ON
    CONFIGURE_COMMAND <SOURCE_DIR>/configure --prefix=<INSTALL_DIR>
    BUILD_COMMAND make -j1
    BUILD_BYPRODUCTS <SOURCE_DIR>/regina)
  if(zepok_missing)
    set(zepok_missing ${zepok_missing} PARENT_SCOPE)
    return()
  endif()
  ExternalProject_Get_Property(${name} SOURCE_DIR)
  set(zepok_command ${SOURCE_DIR}/regina PARENT_SCOPE)
  set(zepok_libraries ${SOURCE_DIR} PARENT_SCOPE)
  set(zepok_about "built from ${ZEPOK_REGINA_SOURCE} in ${SOURCE_DIR}" PARENT_SCOPE)
endfunction()

# An installed Regina for Windows that the user names: the folder of its
# regina.exe and regina.dll, ZEPOK_REGINA_WIN32 or ZEPOK_REGINA_WIN64 (the
# presets take them from the environment). Copies of the two, with a copy
# of ZEPOK.dll beside them, in NAME/run, where Windows finds the DLL first;
# the row goes by the version that regina.exe -v reports under wine, as
# zepok_name (regina-3.9.5), and the folder is zepok_windows_regina for
# the tests that install the archive beside it (tests/windows). Where it
# cannot run here, the row is a skipped test that says why, and so is
# zepok_windows_regina_missing.
function(zepok_obtain_named_windows name)
  string(TOUPPER ZEPOK_REGINA_${zepok_platform} variable)
  set(${variable} "" CACHE PATH
    "The folder of an installed Regina for Windows (${zepok_platform}), its regina.exe and regina.dll")
  set(folder "${${variable}}")
  set(missing "")
  if(NOT folder)
    set(missing "no Regina for Windows named (${variable})")
  elseif(NOT EXISTS ${folder}/regina.exe OR NOT EXISTS ${folder}/regina.dll)
    set(missing "no regina.exe and regina.dll in ${folder} (${variable})")
  elseif(NOT ZEPOK_WINE_RUN)
    set(missing "no wine (Debian: wine, wine32:i386, wine64)")
  else()
    execute_process(COMMAND ${ZEPOK_WINE_RUN} ${folder}/regina.exe -v
      OUTPUT_VARIABLE said ERROR_VARIABLE said TIMEOUT 300)
    execute_process(COMMAND ${ZEPOK_WINE_RUN} --wait TIMEOUT 300)
    if(said MATCHES "REXX-Regina_([0-9]+(\\.[0-9]+)*)")
      set(version ${CMAKE_MATCH_1})
    else()
      string(STRIP "${said}" said)
      set(missing "${folder}/regina.exe -v names no Regina version under wine: '${said}' (${variable})")
    endif()
  endif()
  if(missing)
    zepok_add_skipped_test(${name} "${missing}")
    set(zepok_windows_regina_missing "${missing}" PARENT_SCOPE)
    set(zepok_missing "${missing}" PARENT_SCOPE)
    return()
  endif()
  set(row regina-${version})
  set(run ${CMAKE_BINARY_DIR}/${row}/run)
  set(files ${run}/regina.exe ${run}/regina.dll ${run}/ZEPOK.dll)
  add_custom_command(OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${run}
    COMMAND ${CMAKE_COMMAND} -E copy ${folder}/regina.exe ${folder}/regina.dll $<TARGET_FILE:ZEPOK> ${run}
    DEPENDS ${folder}/regina.exe ${folder}/regina.dll ZEPOK
    COMMENT "Putting ZEPOK.dll beside Regina ${version}'s regina.dll")
  add_custom_target(${row}_with_zepok ALL DEPENDS ${files})
  set(zepok_windows_regina ${folder} PARENT_SCOPE)
  set(zepok_name ${row} PARENT_SCOPE)
  set(zepok_version ${version} PARENT_SCOPE)
  set(zepok_command ${ZEPOK_WINE_RUN} ${run}/regina.exe PARENT_SCOPE)
  set(zepok_about "${folder} (${variable}), in ${run} with ZEPOK.dll" PARENT_SCOPE)
endfunction()

# One ooRexx for every row that names it.
function(zepok_obtain_installed_or_built name)
  zepok_oorexx()
  if(NOT zepok_oorexx)
    set(zepok_missing "${zepok_oorexx_missing}" PARENT_SCOPE)
    return()
  endif()
  set(zepok_command ${zepok_oorexx} PARENT_SCOPE)
  set(zepok_about "${zepok_oorexx}, ${zepok_oorexx_from}" PARENT_SCOPE)
  # ZepokOoRexx.cmake's facts, for the rxapi fact below.
  set(zepok_private_rxapi ${zepok_private_rxapi} PARENT_SCOPE)
  set(zepok_rxapi_root ${zepok_rxapi_root} PARENT_SCOPE)
endfunction()
