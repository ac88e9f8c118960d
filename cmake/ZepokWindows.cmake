# The Windows build, Win32 and Win64: ZEPOK.dll, whose exports and
# ordinals come from exports/ZEPOK.def. Windows interpreters call external
# functions with the APIENTRY convention (stdcall on Win32; Win64 has one
# convention only); rexxsaa.h includes windows.h first under MinGW, so the
# handlers and the interpreter's calls all get it.

# The interpreter's SAA header is the same on every system. Only that one
# file is handed to the cross-compiler: the host's other headers must not
# shadow the MinGW ones.
set(ZEPOK_REXXSAA_HEADER /usr/include/rexxsaa.h CACHE FILEPATH
  "The interpreter's rexxsaa.h used by the Windows build")
if(NOT EXISTS ${ZEPOK_REXXSAA_HEADER})
  message(FATAL_ERROR "rexxsaa.h not found at ${ZEPOK_REXXSAA_HEADER} (Debian: libregina3-dev)")
endif()
file(COPY ${ZEPOK_REXXSAA_HEADER} DESTINATION ${CMAKE_BINARY_DIR}/rexxsaa)
set(REXXSAA_INCLUDE_DIR ${CMAKE_BINARY_DIR}/rexxsaa)

# The registration and memory calls come from the interpreter's DLL,
# regina.dll, through an import library made from our own list of them,
# which gives the Win32 names with their stdcall argument size (@n).
# regina.dll exports them without it (--kill-at); on Win64, where no name
# carries it, the list is read with the sizes taken off.
if(NOT CMAKE_DLLTOOL)
  find_program(CMAKE_DLLTOOL NAMES ${ZEPOK_MINGW_TRIPLET}-dlltool dlltool REQUIRED)
endif()
set(ZEPOK_REGINA_DEF ${PROJECT_SOURCE_DIR}/exports/regina.def)
set(REGINA_LIBRARY ${CMAKE_BINARY_DIR}/libregina.dll.a)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(regina_def ${CMAKE_BINARY_DIR}/regina64.def)
  file(READ ${ZEPOK_REGINA_DEF} def_text)
  string(REGEX REPLACE "([A-Za-z0-9_])@[0-9]+" "\\1" def_text "${def_text}")
  # Written only when it changes, so that configuring again relinks nothing.
  file(WRITE ${regina_def}.new "${def_text}")
  file(COPY_FILE ${regina_def}.new ${regina_def} ONLY_IF_DIFFERENT)
  file(REMOVE ${regina_def}.new)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZEPOK_REGINA_DEF})
else()
  set(regina_def ${ZEPOK_REGINA_DEF})
endif()
add_custom_command(OUTPUT ${REGINA_LIBRARY}
  COMMAND ${CMAKE_DLLTOOL} --kill-at --dllname regina.dll
          --input-def ${regina_def} --output-lib ${REGINA_LIBRARY}
  DEPENDS ${regina_def}
  COMMENT "Making the import library of regina.dll")
add_custom_target(zepok_regina_import DEPENDS ${REGINA_LIBRARY})

# ZEPOK.dll, not libZEPOK.dll: Windows interpreters load "ZEPOK". The
# .def names the functions undecorated; on Win32, stdcall fix-up
# binds each name to its decorated symbol (numor to numor@20). The C++
# run-time is linked in, so the DLL needs nothing beyond the system and
# regina.dll.
function(zepok_windows_library target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/exports/ZEPOK.def)
  target_link_options(${target} PRIVATE -Wl,--no-undefined -static-libgcc -static-libstdc++)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(${target} zepok_regina_import)
endfunction()

# The stand-in interpreter of the tests as regina.dll, the DLL that
# ZEPOK.dll imports from: the tests and ZEPOK.dll share its record of
# registrations and allocations. The SAA header declares the calls
# exported when __REGINA_DLL is set; they leave the DLL without the
# stdcall argument size, as Regina's do, and programs that link with the
# stand-in import them through the import library above, as ZEPOK.dll
# does. The rest of the stand-in (its record) is exported as it is. All
# that it needs is linked in (its thread_local record needs the POSIX
# threads library).
function(zepok_windows_standin target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME regina PREFIX "")
  target_compile_definitions(${target} PRIVATE __REGINA_DLL)
  target_link_options(${target} PRIVATE
    -Wl,--kill-at -Wl,--export-all-symbols -Wl,--exclude-libs,ALL -static)
  target_link_libraries(${target} INTERFACE ${REGINA_LIBRARY})
  add_dependencies(${target} zepok_regina_import)
endfunction()

# The tests run under wine: every Windows program of the build is started
# by wine-run, ZEPOK_WINE_RUN (made from cmake/wine-run.in), which gives
# wine a prefix of this build's own. The prefix is a fixture of the tests
# (tests/windows): made first, by `wine-run --make`, and checked last by
# `wine-run --left`, which fails if anything of it is still running. The
# tests are listed when they are configured, not by running the programs:
# the build needs no wine.
#
# The test programs go into one folder, windows-tests/, with the stand-in
# regina.dll that they and ZEPOK.dll load (tests/support), as a Windows
# interpreter keeps its DLLs beside its program.
if(ZEPOK_BUILD_TESTS)
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/windows-tests)
  find_program(ZEPOK_WINE wine)
  set(ZEPOK_WINE_RUN "")
  if(ZEPOK_WINE)
    set(ZEPOK_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
    set(prefix ${CMAKE_BINARY_DIR}/wineprefix)
    # Where the kernel refuses to turn randomisation off (a container's
    # seccomp profile may), wine runs as it is, and a start may fail now
    # and then.
    execute_process(COMMAND setarch -R true RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(fixed_layout "setarch -R")
    else()
      set(fixed_layout "")
      message(WARNING "setarch -R cannot turn address randomisation off here: "
        "about one start in 10,000 of a 64-bit program under wine fails before the program runs")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.in ${ZEPOK_WINE_RUN} @ONLY
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # The same for a prefix that no test uses, for the control of --left
    # (tests/windows).
    set(ZEPOK_WINE_RUN_CONTROL ${CMAKE_BINARY_DIR}/wine-run-control)
    set(prefix ${CMAKE_BINARY_DIR}/wineprefix-control)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.in ${ZEPOK_WINE_RUN_CONTROL} @ONLY
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEPOK_WINE_RUN})
  else()
    message(WARNING "No wine found (Debian: wine, wine32:i386, wine64): the Windows tests cannot run here")
  endif()

  # GoogleTest for this target, compiled in this tree from the sources of
  # Debian's googletest package, as that package is meant to be used:
  # Debian ships no mingw build of it. Its pthreads support is off, as its
  # build has it for mingw anyway: its locks are Windows' own.
  set(ZEPOK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "The sources of GoogleTest, built for the Windows tests (Debian: googletest)")
  if(NOT EXISTS ${ZEPOK_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${ZEPOK_GOOGLETEST_SOURCE} (Debian: googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "GoogleTest's mocking library: not used")
  set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest installed with ZEPOK: never")
  set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest without pthreads, under mingw")
  add_subdirectory(${ZEPOK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
