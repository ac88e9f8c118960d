# What a tree for Linux of another Debian architecture (ZEPOK_DEBIAN_ARCH,
# cmake/toolchain-linux-cross.cmake, which includes this file at the end of
# project()) needs of that architecture and cannot have installed here,
# laid out by configuring in ZEPOK_TARGET_DIR:
#   root/          Debian's Regina of ARCH (interpreter, library, SAA
#                  header) and the terminal library it needs, unpacked:
#                  regina-rexx:ARCH would replace this machine's interpreter
#   packages/libc6 ARCH's C library, unpacked with its control files as
#                  dpkg-shlibdeps reads a package being built: where the
#                  .deb's dependency on it comes from (cmake/dpkg-shlibdeps.in)
#   run            runs a program of ARCH: directly where this machine runs
#                  them itself (i386 on amd64), else under qemu-user with the
#                  cross compiler's C library (/usr/TRIPLET)
#   regina         runs that interpreter, with its own libraries
# The packages come from Debian's archive (apt-get download), once per
# tree, and again when the list below changes. ZEPOK_TARGET_RUNS says how
# ARCH's programs run here, native or qemu-user, as the interpreter rows
# name it (cmake/ZepokInterpreters.cmake).
#
# A tree with tests has the test same_platform: every ELF file that its
# build made is of ARCH, of the class, byte order and machine of ARCH's
# own regina (cmake/same_platform.cmake).
include_guard(GLOBAL)

# Its own variables stay here; ZEPOK_TARGET_RUNS is for the rest.
block(SCOPE_FOR VARIABLES PROPAGATE ZEPOK_TARGET_RUNS)
set(arch ${ZEPOK_DEBIAN_ARCH})
# Whether the tree has tests: its option comes after project(), and is on
# unless configuring says otherwise.
set(tests ON)
if(DEFINED ZEPOK_BUILD_TESTS)
  set(tests ${ZEPOK_BUILD_TESTS})
endif()
set(folder ${ZEPOK_TARGET_DIR})
set(unpacked regina-rexx libregina3 libregina3-dev libtinfo6)
set(described libc6)

execute_process(COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE host_arch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT arch STREQUAL host_arch)
  execute_process(COMMAND dpkg --print-foreign-architectures
    OUTPUT_VARIABLE foreign COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" foreign "${foreign}")
  if(NOT arch IN_LIST foreign)
    message(FATAL_ERROR "The ${arch} architecture is not enabled in dpkg: "
      "dpkg --add-architecture ${arch} && apt-get update")
  endif()
endif()

set(wanted ${unpacked} ${described})
set(stamp ${folder}/packages.txt)
set(had "")
if(EXISTS ${stamp})
  file(READ ${stamp} had)
endif()
if(NOT had STREQUAL "${wanted}" OR NOT EXISTS ${folder}/root/usr/bin/regina)
  file(REMOVE_RECURSE ${folder}/debs ${folder}/root ${folder}/packages ${stamp})
  file(MAKE_DIRECTORY ${folder}/debs ${folder}/root ${folder}/packages)
  list(TRANSFORM wanted APPEND :${arch} OUTPUT_VARIABLE names)
  list(JOIN names " " about)
  message(STATUS "Unpacking Debian's ${about} into ${folder}")
  # What apt says is kept for its errors alone: as root it also remarks
  # that its own user may not enter the folder.
  execute_process(COMMAND apt-get download -q ${names}
    WORKING_DIRECTORY ${folder}/debs RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said
    TIMEOUT 600)
  if(NOT status EQUAL 0)
    string(REGEX MATCHALL "E: [^\n]*" errors "${said}")
    list(PREPEND errors "status ${status}")
    list(JOIN errors "; " errors)
    message(FATAL_ERROR "apt-get download ${about} failed (${errors}): "
      "the package lists may be older than the archive, or lack ${arch}: apt-get update")
  endif()
  foreach(name IN LISTS wanted)
    file(GLOB deb ${folder}/debs/${name}_*.deb)
    if(name IN_LIST unpacked)
      set(command -x ${deb} ${folder}/root)
    else()
      set(command -R ${deb} ${folder}/packages/${name})
    endif()
    execute_process(COMMAND dpkg-deb ${command} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(WRITE ${stamp} "${wanted}")
endif()

# How ARCH's programs run here, and what that needs where they are run
# (the trees with tests): ARCH's C and C++ libraries installed, or qemu-user.
if(arch STREQUAL host_arch OR (host_arch STREQUAL amd64 AND arch STREQUAL i386))
  set(ZEPOK_TARGET_RUNS native)
  set(runner "exec \"$@\"")
  if(tests)
    set(missing "")
    foreach(package IN ITEMS libc6:${arch} libstdc++6:${arch})
      execute_process(COMMAND dpkg-query -W -f=\${db:Status-Abbrev} ${package}
        OUTPUT_VARIABLE state ERROR_QUIET)
      if(NOT state MATCHES "^ii")
        list(APPEND missing ${package})
      endif()
    endforeach()
    if(missing)
      list(JOIN missing " " missing)
      message(FATAL_ERROR "Running the tests' ${arch} programs here needs ${arch}'s own libraries: install ${missing}")
    endif()
  endif()
else()
  set(ZEPOK_TARGET_RUNS qemu-user)
  set(qemu qemu-${ZEPOK_TARGET_GNU_CPU})
  if(ZEPOK_TARGET_GNU_CPU STREQUAL i686)
    set(qemu qemu-i386)
  endif()
  set(runner "exec ${qemu} -L /usr/${ZEPOK_TARGET_GNU_TYPE} \"$@\"")
  if(tests)
    find_program(ZEPOK_QEMU ${qemu})
    if(NOT ZEPOK_QEMU)
      message(FATAL_ERROR "No ${qemu}, which runs the tests' ${arch} programs here: install qemu-user")
    endif()
  endif()
endif()
set(multiarch ${ZEPOK_TARGET_MULTIARCH})
file(CONFIGURE OUTPUT ${folder}/run @ONLY CONTENT [[
#!/bin/sh
# Runs a program built for @arch@: run PROGRAM [ARGUMENTS...]
@runner@
]])
file(CONFIGURE OUTPUT ${folder}/regina @ONLY CONTENT [[
#!/bin/sh
# The @arch@ Regina unpacked in @folder@/root.
LD_LIBRARY_PATH="${LD_LIBRARY_PATH:+$LD_LIBRARY_PATH:}@folder@/root/usr/lib/@multiarch@:@folder@/root/lib/@multiarch@"
export LD_LIBRARY_PATH
exec "@folder@/run" "@folder@/root/usr/bin/regina" "$@"
]])
file(CHMOD ${folder}/run ${folder}/regina
  PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(tests)
  # GoogleTest for ARCH, looked for as tests/ will look for it.
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "No GoogleTest for ${arch}: install libgtest-dev:${arch}")
  endif()

  # The tree's own files, and the check itself fed a file of another
  # platform (this machine's cmake as the model), which it must name:
  # added at the end of the top folder, once enable_testing() has been.
  function(zepok_same_platform_tests)
    set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/same_platform.cmake)
    set(model ${ZEPOK_TARGET_DIR}/root/usr/bin/regina)
    add_test(NAME same_platform
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_BINARY_DIR} -DMODEL=${model} -DSKIP=${ZEPOK_TARGET_DIR}
              -P ${check})
    add_test(NAME same_platform.sees_another
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${ZEPOK_TARGET_DIR}/root/usr/bin -DMODEL=${CMAKE_COMMAND} -P ${check})
    set_tests_properties(same_platform.sees_another PROPERTIES
      PASS_REGULAR_EXPRESSION "not ELF[^\n]*:\n[ \n]*${model}: ELF")
    # Alone: a file that another test writes and removes would be read half made.
    set_tests_properties(same_platform PROPERTIES RUN_SERIAL TRUE)
    set_tests_properties(same_platform same_platform.sees_another PROPERTIES TIMEOUT 60)
  endfunction()
  cmake_language(DEFER CALL zepok_same_platform_tests)
endif()
endblock()
