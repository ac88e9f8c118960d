# Open Object Rexx (ooRexx), the interpreter of the oorexx rows
# (cmake/ZepokInterpreters.cmake) and of the benchmarks through ooRexx
# (bench/). In this order:
#   - OOREXX_EXECUTABLE, when it is set: that ooRexx's rexx;
#   - an installed ooRexx: the rexx on the PATH, when `rexx -v` names
#     "Open Object Rexx" (Debian's rexx is Regina's);
#   - ooRexx built from the source archive ZEPOK_OOREXX_SOURCE into
#     ooRexx/ of this tree, by the target oorexx, once: it is kept as long
#     as the tree is.
#
#   zepok_oorexx()
#       finds or builds this tree's ooRexx, the first time; sets
#       zepok_oorexx (its rexx, or empty), zepok_oorexx_from (where it
#       comes from) or zepok_oorexx_missing (why there is none),
#       zepok_private_rxapi and zepok_rxapi_root (below), and defines the
#       target oorexx in every case, so that a build can always name it
#   ZEPOK_OOREXX_SOURCE
#       the source archive, whose api/ the test oorexx_package_layout reads
#
# ooRexx finds libZEPOK.so through the loader (LD_LIBRARY_PATH), external
# REXX routines in the calling program's own folder. Its rxapi daemon
# keeps the registrations; cmake/private-rxapi.sh gives each test and the
# build one of its own, under zepok_rxapi_root.
include_guard(GLOBAL)

set(OOREXX_EXECUTABLE "" CACHE FILEPATH
  "ooRexx's rexx for the REXX tests (empty: an installed one, else one built from ZEPOK_OOREXX_SOURCE)")
get_filename_component(source ${PROJECT_SOURCE_DIR}/../shared/oorexx/oorexx-5.3.0-src.tar.xz ABSOLUTE)
set(ZEPOK_OOREXX_SOURCE ${source} CACHE FILEPATH
  "Source archive of ooRexx, built for the REXX tests when no ooRexx is installed")

# What zepok_oorexx() found, kept once a tree.
set(zepok_oorexx_facts oorexx oorexx_from oorexx_missing private_rxapi rxapi_root)

function(zepok_oorexx)
  get_property(found GLOBAL PROPERTY zepok_oorexx_found SET)
  if(found)
    foreach(fact IN LISTS zepok_oorexx_facts)
      get_property(value GLOBAL PROPERTY zepok_${fact})
      set(zepok_${fact} "${value}" PARENT_SCOPE)
    endforeach()
    return()
  endif()
  find_program(BASH_EXECUTABLE bash REQUIRED)
  set(zepok_private_rxapi ${BASH_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/private-rxapi.sh)

  # The daemons' folders: ooRexx takes XDG_RUNTIME_DIR only when it is
  # shorter than 80 characters, and the socket's path must fit the 108 of a
  # socket address; a deep build tree gets a folder in /tmp instead.
  set(zepok_rxapi_root ${CMAKE_BINARY_DIR}/rxapi)
  string(LENGTH "${zepok_rxapi_root}" length)
  if(length GREATER 50)
    string(MD5 tree "${CMAKE_BINARY_DIR}")
    string(SUBSTRING ${tree} 0 12 tree)
    set(zepok_rxapi_root /tmp/zepok-rxapi-${tree})
  endif()

  set(zepok_oorexx "")
  set(zepok_oorexx_from "")
  set(zepok_oorexx_missing "")
  if(OOREXX_EXECUTABLE)
    set(zepok_oorexx ${OOREXX_EXECUTABLE})
    set(zepok_oorexx_from "OOREXX_EXECUTABLE")
  else()
    find_program(zepok_rexx_on_path rexx NO_CACHE)
    if(zepok_rexx_on_path)
      execute_process(COMMAND ${zepok_rexx_on_path} -v OUTPUT_VARIABLE version ERROR_QUIET TIMEOUT 20)
      if(version MATCHES "Open Object Rexx")
        set(zepok_oorexx ${zepok_rexx_on_path})
        set(zepok_oorexx_from "installed")
      endif()
    endif()
  endif()

  if(zepok_oorexx)
    add_custom_target(oorexx)
  elseif(EXISTS ${ZEPOK_OOREXX_SOURCE})
    # Built as its own notes say, into this tree. Building it runs ooRexx
    # (to make rexx.img), which starts an rxapi: a private one, stopped after.
    include(ExternalProject)
    set(prefix ${CMAKE_BINARY_DIR}/ooRexx)
    ExternalProject_Add(oorexx
      URL ${ZEPOK_OOREXX_SOURCE}
      DOWNLOAD_EXTRACT_TIMESTAMP OFF
      PREFIX ${prefix}
      INSTALL_DIR ${prefix}/install
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
      BUILD_COMMAND ${zepok_private_rxapi} ${zepok_rxapi_root} ${CMAKE_COMMAND} --build <BINARY_DIR>
      INSTALL_COMMAND ${zepok_private_rxapi} ${zepok_rxapi_root} ${CMAKE_COMMAND} --install <BINARY_DIR>
      BUILD_BYPRODUCTS <INSTALL_DIR>/bin/rexx <INSTALL_DIR>/bin/rxapi
      LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)
    ExternalProject_Get_Property(oorexx INSTALL_DIR)
    set(zepok_oorexx ${INSTALL_DIR}/bin/rexx)
    set(zepok_oorexx_from "built from ${ZEPOK_OOREXX_SOURCE} into ${INSTALL_DIR}")
  else()
    add_custom_target(oorexx)
    set(zepok_oorexx_missing "no Open Object Rexx on the PATH, no source at ${ZEPOK_OOREXX_SOURCE}")
  endif()

  foreach(fact IN LISTS zepok_oorexx_facts)
    set_property(GLOBAL PROPERTY zepok_${fact} "${zepok_${fact}}")
    set(zepok_${fact} "${zepok_${fact}}" PARENT_SCOPE)
  endforeach()
  set_property(GLOBAL PROPERTY zepok_oorexx_found TRUE)
endfunction()
