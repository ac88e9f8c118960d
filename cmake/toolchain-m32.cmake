# 32-bit x86 build on a 64-bit Debian host (gcc-multilib, g++-multilib):
#   cmake --preset m32
# The interpreter that loads this library must be a 32-bit one as well.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -m32)
# Debian's folder for i386 libraries and their CMake packages (GTest).
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
