# Windows, cross-built with Debian's mingw-w64: g++-mingw-w64-i686 for
# Win32, g++-mingw-w64-x86-64 for Win64:
#   cmake --preset win32 | win64
# ZEPOK_MINGW_TRIPLET is i686-w64-mingw32 or x86_64-w64-mingw32. The
# compilers are the "posix" ones, whose C++ library has std::thread (the
# thread test uses it). Programs are linked statically, so that they run
# with Windows' own DLLs alone; ZEPOK.dll links the compiler's run-time in
# (cmake/ZepokWindows.cmake), and the tests' GoogleTest is compiled in the
# tree.
if(NOT ZEPOK_MINGW_TRIPLET)
  message(FATAL_ERROR "Set ZEPOK_MINGW_TRIPLET to i686-w64-mingw32 or x86_64-w64-mingw32")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEPOK_MINGW_TRIPLET)
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${ZEPOK_MINGW_TRIPLET})
set(CMAKE_C_COMPILER ${ZEPOK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEPOK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZEPOK_MINGW_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${ZEPOK_MINGW_TRIPLET}-dlltool)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_FIND_ROOT_PATH /usr/${ZEPOK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
