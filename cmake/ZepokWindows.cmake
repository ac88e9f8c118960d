# The Windows build: ZEPOK.dll, whose exports and ordinals come from
# exports/ZEPOK.def. Windows interpreters call external functions with the
# APIENTRY (stdcall) convention; rexxsaa.h includes windows.h first under
# MinGW, so the handlers and the interpreter's calls all get it.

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
# regina.dll, through an import library made from our own list of them.
if(NOT CMAKE_DLLTOOL)
  find_program(CMAKE_DLLTOOL NAMES ${ZEPOK_MINGW_TRIPLET}-dlltool dlltool REQUIRED)
endif()
set(ZEPOK_REGINA_DEF ${PROJECT_SOURCE_DIR}/packaging/regina.def)
set(REGINA_LIBRARY ${CMAKE_BINARY_DIR}/libregina.dll.a)
add_custom_command(OUTPUT ${REGINA_LIBRARY}
  COMMAND ${CMAKE_DLLTOOL} --kill-at --dllname regina.dll
          --input-def ${ZEPOK_REGINA_DEF} --output-lib ${REGINA_LIBRARY}
  DEPENDS ${ZEPOK_REGINA_DEF}
  COMMENT "Making the import library of regina.dll")
add_custom_target(zepok_regina_import DEPENDS ${REGINA_LIBRARY})

# ZEPOK.dll, not libZEPOK.dll: Windows interpreters load "ZEPOK". The
# .def names the sixteen functions undecorated; stdcall fix-up binds each
# name to its decorated symbol (numor to numor@20). The C++ run-time is
# linked in, so the DLL needs nothing beyond the system and regina.dll.
function(zepok_windows_library target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/exports/ZEPOK.def)
  target_link_options(${target} PRIVATE
    -Wl,--enable-stdcall-fixup -Wl,--no-undefined -static-libgcc -static-libstdc++)
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "")
  add_dependencies(${target} zepok_regina_import)
endfunction()
