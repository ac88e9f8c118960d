# Open Object Rexx (ooRexx), the interpreter of the oorexx rows
# (cmake/ZepokInterpreters.cmake) and of the benchmarks through ooRexx
# (bench/). Debian has none: it is an installed one that the user names,
#   ZEPOK_OOREXX      that ooRexx's rexx (the presets take it from the
#                     environment variable of the same name);
# else, where the environment names none, the rexx on the PATH, when
# `rexx -v` says "Open Object Rexx" (Debian's rexx is Regina's). Nothing of
# ooRexx is built here.
#
#   zepok_oorexx()
#       sets zepok_oorexx (its rexx, or empty), zepok_oorexx_from (how it
#       was found) or zepok_oorexx_missing (why there is none), and
#       zepok_private_rxapi and zepok_rxapi_root (below)
#
# ooRexx finds libZEPOK.so through the loader (LD_LIBRARY_PATH), external
# REXX routines in the calling program's own folder. Its rxapi daemon
# keeps the registrations; cmake/private-rxapi.sh gives each test one of
# its own, under zepok_rxapi_root.
include_guard(GLOBAL)

set(ZEPOK_OOREXX "" CACHE FILEPATH
  "The rexx of an installed ooRexx for its rows and benchmarks (empty: the rexx on the PATH if it is ooRexx's)")

function(zepok_oorexx)
  find_program(BASH_EXECUTABLE bash REQUIRED)
  set(zepok_private_rxapi ${BASH_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/private-rxapi.sh PARENT_SCOPE)
  # The daemons' folders: ooRexx takes XDG_RUNTIME_DIR only when it is
  # shorter than 80 characters, and the socket's path must fit the 108 of a
  # socket address; a deep build tree gets a folder in /tmp instead.
  set(root ${CMAKE_BINARY_DIR}/rxapi)
  string(LENGTH "${root}" length)
  if(length GREATER 50)
    string(MD5 tree "${CMAKE_BINARY_DIR}")
    string(SUBSTRING ${tree} 0 12 tree)
    set(root /tmp/zepok-rxapi-${tree})
  endif()
  set(zepok_rxapi_root ${root} PARENT_SCOPE)

  set(rexx "")
  set(from "")
  set(missing "")
  if(ZEPOK_OOREXX)
    set(candidate ${ZEPOK_OOREXX})
    set(from "named by ZEPOK_OOREXX")
    if(NOT EXISTS "${candidate}" OR IS_DIRECTORY "${candidate}")
      set(missing "ZEPOK_OOREXX=${ZEPOK_OOREXX} is no file")
      set(candidate "")
    endif()
  elseif(NOT "$ENV{ZEPOK_OOREXX}" STREQUAL "")
    # Not the rexx on the PATH, then: the user named another.
    set(candidate "")
    set(missing "the environment names ZEPOK_OOREXX=$ENV{ZEPOK_OOREXX}, which is not handed to this tree (its preset runs no ooRexx row)")
  else()
    find_program(candidate rexx NO_CACHE)
    set(from "the rexx on the PATH")
  endif()
  if(candidate)
    execute_process(COMMAND ${candidate} -v OUTPUT_VARIABLE version ERROR_VARIABLE version
      RESULT_VARIABLE status TIMEOUT 20 INPUT_FILE /dev/null)
    if(version MATCHES "Open Object Rexx")
      set(rexx ${candidate})
    elseif(ZEPOK_OOREXX)
      set(missing "ZEPOK_OOREXX=${ZEPOK_OOREXX} is no ooRexx (its -v says neither Open Object Rexx nor runs)")
    endif()
  endif()
  if(NOT rexx AND NOT missing)
    set(missing "no ooRexx named by ZEPOK_OOREXX, and no ooRexx rexx on the PATH")
  endif()
  set(zepok_oorexx ${rexx} PARENT_SCOPE)
  set(zepok_oorexx_from ${from} PARENT_SCOPE)
  set(zepok_oorexx_missing ${missing} PARENT_SCOPE)
endfunction()
