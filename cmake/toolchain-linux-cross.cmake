# Linux of another Debian architecture, cross-built with Debian's cross
# compiler for it (g++-TRIPLET: g++-i686-linux-gnu, g++-aarch64-linux-gnu,
# g++-s390x-linux-gnu, ...), which installs beside the others:
#   cmake --preset i386 | arm64 | s390x
# ZEPOK_DEBIAN_ARCH names the architecture. What the tree needs of it that
# cannot be installed here, configuring lays out in ZEPOK_TARGET_DIR
# (default: the tree's target/; cmake/ZepokLinuxTarget.cmake, after
# project()): its root/ holds Debian's Regina of that architecture,
# unpacked, whose header and library are found there; its run runs the
# target's programs, here the tests (directly or under qemu-user). The
# target's C library is the cross compiler's own, /usr/TRIPLET; GoogleTest
# is Debian's libgtest-dev:ARCH, installed beside this machine's.
if(NOT ZEPOK_DEBIAN_ARCH)
  message(FATAL_ERROR "Set ZEPOK_DEBIAN_ARCH to a Debian architecture (i386, arm64, s390x, ...)")
endif()
# The tree's folder for the target, fixed on the first reading; the
# compiler checks, which read this file again, are handed both.
if(NOT ZEPOK_TARGET_DIR)
  set(ZEPOK_TARGET_DIR ${CMAKE_BINARY_DIR}/target CACHE PATH
    "Where configuring lays out what the tree needs of ${ZEPOK_DEBIAN_ARCH} (cmake/ZepokLinuxTarget.cmake)")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEPOK_DEBIAN_ARCH ZEPOK_TARGET_DIR)

find_program(ZEPOK_DPKG_ARCHITECTURE dpkg-architecture)
if(NOT ZEPOK_DPKG_ARCHITECTURE)
  message(FATAL_ERROR "No dpkg-architecture, which names the ${ZEPOK_DEBIAN_ARCH} target: install dpkg-dev")
endif()
foreach(field IN ITEMS GNU_TYPE MULTIARCH GNU_CPU)
  # It warns that this machine's compiler is not the target's.
  execute_process(COMMAND ${ZEPOK_DPKG_ARCHITECTURE} -a ${ZEPOK_DEBIAN_ARCH} -qDEB_HOST_${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT value)
    message(FATAL_ERROR "ZEPOK_DEBIAN_ARCH=${ZEPOK_DEBIAN_ARCH} is no Debian architecture that dpkg-architecture knows")
  endif()
  set(ZEPOK_TARGET_${field} ${value})
endforeach()

find_program(ZEPOK_TARGET_CXX ${ZEPOK_TARGET_GNU_TYPE}-g++)
if(NOT ZEPOK_TARGET_CXX)
  message(FATAL_ERROR "No ${ZEPOK_TARGET_GNU_TYPE}-g++, the compiler for ${ZEPOK_DEBIAN_ARCH}: "
    "install g++-${ZEPOK_TARGET_GNU_TYPE}")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ZEPOK_TARGET_GNU_CPU})
set(CMAKE_C_COMPILER ${ZEPOK_TARGET_GNU_TYPE}-gcc)
set(CMAKE_CXX_COMPILER ${ZEPOK_TARGET_CXX})
# Debian's folder for the architecture's libraries and CMake packages.
set(CMAKE_LIBRARY_ARCHITECTURE ${ZEPOK_TARGET_MULTIARCH})
# The unpacked Regina first; then the cross compiler's own folder; then
# this machine's, for what Debian installs of the target beside its own
# (libgtest-dev:ARCH, under /usr/lib/MULTIARCH).
set(CMAKE_FIND_ROOT_PATH ${ZEPOK_TARGET_DIR}/root /usr/${ZEPOK_TARGET_GNU_TYPE} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEPOK_TARGET_DIR}/run)
# Laid out as the last step of project(ZEPOK), before anything is looked for.
set(CMAKE_PROJECT_ZEPOK_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/ZepokLinuxTarget.cmake)
