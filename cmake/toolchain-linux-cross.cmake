# Linux of another Debian architecture, cross-built with Debian's cross
# compiler for it (g++-TRIPLET: g++-i686-linux-gnu, g++-aarch64-linux-gnu,
# g++-s390x-linux-gnu, ...), which installs beside the others:
#   cmake --preset i386 | arm64 | s390x
# ZEPOK_DEBIAN_ARCH names the architecture, ZEPOK_TARGET_DIR the folder
# that packaging/fetch-target.sh lays out for it. Its root/ holds that
# architecture's files that this machine lacks, laid out as on the target
# (Debian's Regina, unpacked; the test suites add GoogleTest): the
# interpreter's header and library and the test framework are found
# there. Its run/ runs the target's programs, here the tests (directly or
# under qemu-user). The target's C library is the cross compiler's own,
# /usr/TRIPLET.
if(NOT ZEPOK_DEBIAN_ARCH OR NOT ZEPOK_TARGET_DIR)
  message(FATAL_ERROR "Set ZEPOK_DEBIAN_ARCH to a Debian architecture (i386, arm64, s390x, ...) "
    "and ZEPOK_TARGET_DIR to its folder from packaging/fetch-target.sh")
endif()
# Also for the compiler checks, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEPOK_DEBIAN_ARCH ZEPOK_TARGET_DIR)

foreach(field IN ITEMS GNU_TYPE MULTIARCH GNU_CPU)
  execute_process(COMMAND dpkg-architecture -a ${ZEPOK_DEBIAN_ARCH} -qDEB_HOST_${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(target_${field} ${value})
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${target_GNU_CPU})
set(CMAKE_C_COMPILER ${target_GNU_TYPE}-gcc)
set(CMAKE_CXX_COMPILER ${target_GNU_TYPE}-g++)
# Debian's folder for the architecture's libraries and CMake packages.
set(CMAKE_LIBRARY_ARCHITECTURE ${target_MULTIARCH})
set(CMAKE_FIND_ROOT_PATH ${ZEPOK_TARGET_DIR}/root /usr/${target_GNU_TYPE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEPOK_TARGET_DIR}/run)
