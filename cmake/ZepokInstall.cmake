# Installing ZEPOK and packaging it for Debian.
#
# Regina looks for an add-on library first in its add-on folder,
# <libdir>/regina-rexx/<version> (Debian: /usr/lib/x86_64-linux-gnu/
# regina-rexx/3.6, beside libregutil.so), then through the system loader.
# The library goes into that folder, so `RxFuncAdd(..., 'ZEPOK', ...)` finds
# it with no LD_LIBRARY_PATH. The add-on folder exists only under the
# interpreter's own prefix, which is therefore the default prefix here.
#   cmake --install build/release            the library and the documents
#   cmake --build build/release -t package   rexx-zepok_<version>_<arch>.deb

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND NOT WIN32)
  find_program(REGINA_CONFIG regina-config)
  set(regina_prefix /usr)
  if(REGINA_CONFIG)
    execute_process(COMMAND ${REGINA_CONFIG} --prefix
      OUTPUT_VARIABLE regina_prefix OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(CMAKE_INSTALL_PREFIX ${regina_prefix} CACHE PATH "Install prefix: the interpreter's own" FORCE)
endif()
# GNUInstallDirs gives Debian's multiarch library folder (lib/TRIPLET) to
# native builds only; a build for another Debian architecture goes there
# as well, where that architecture's Regina has its add-on folder.
if(CMAKE_CROSSCOMPILING AND ZEPOK_DEBIAN_ARCH AND CMAKE_LIBRARY_ARCHITECTURE
   AND CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)

set(ZEPOK_PACKAGE_NAME rexx-zepok)
set(ZEPOK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ZEPOK_PACKAGE_NAME})

# The users' text files, installed as they are, or on Windows with CR LF
# line ends, as Windows editors show them: zepok_install_text(DESTINATION
# FILE [NAME]...), each FILE under its own name or, after it, as NAME.
function(zepok_install_text destination)
  set(files ${ARGN})
  while(files)
    list(POP_FRONT files file)
    get_filename_component(name ${file} NAME)
    if(files)
      list(GET files 0 next)
      if(NOT IS_ABSOLUTE "${next}")
        list(POP_FRONT files name)
      endif()
    endif()
    if(WIN32)
      file(READ ${file} text)
      string(REPLACE "\n" "\r\n" text "${text}")
      set(copy ${PROJECT_BINARY_DIR}/windows-text/${destination}/${name})
      file(WRITE ${copy}.new "${text}")
      file(COPY_FILE ${copy}.new ${copy} ONLY_IF_DIFFERENT)
      file(REMOVE ${copy}.new)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
      install(FILES ${copy} DESTINATION ${destination})
    else()
      install(FILES ${file} DESTINATION ${destination} RENAME ${name})
    endif()
  endwhile()
endfunction()

if(WIN32)
  # The Windows archive is one folder: ZEPOK.dll, which the user copies
  # beside regina.dll, with its README, the guide, the licence and the
  # examples (tests/windows checks it, and tries it where it can).
  set(ZEPOK_DOC_DIR .)
  install(TARGETS ZEPOK RUNTIME DESTINATION . ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} EXCLUDE_FROM_ALL)
  zepok_install_text(. ${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
else()
  # The add-on folder carries the interpreter's major.minor version, read
  # from the file name of the interpreter's library that CMake found
  # (REGINA_LIBRARY: libregina.so, a link to libregina.so.3.6 on Debian 12).
  # The package is not linked with it (see the ZEPOK target).
  get_filename_component(regina_library_file ${REGINA_LIBRARY} REALPATH)
  if(regina_library_file MATCHES "libregina\\.so\\.([0-9]+\\.[0-9]+)")
    set(regina_version ${CMAKE_MATCH_1})
  else()
    set(regina_version 3.6)
  endif()
  set(ZEPOK_REXX_ADDON_DIR ${CMAKE_INSTALL_LIBDIR}/regina-rexx/${regina_version} CACHE PATH
    "Where the library is installed: the interpreter's add-on folder, relative to the prefix")
  # A plug-in, not a program: Debian ships shared libraries without the
  # execute bits.
  install(TARGETS ZEPOK LIBRARY DESTINATION ${ZEPOK_REXX_ADDON_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # Where the install strips (cpack, cmake --install --strip), it strips as
  # Debian strips a shared library: also the compilers' .comment and .note
  # sections, which no loader reads.
  set(installed_library ${ZEPOK_REXX_ADDON_DIR}/$<TARGET_FILE_NAME:ZEPOK>)
  if(NOT IS_ABSOLUTE ${ZEPOK_REXX_ADDON_DIR})
    set(installed_library \${CMAKE_INSTALL_PREFIX}/${installed_library})
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        --strip-unneeded \"\$ENV{DESTDIR}${installed_library}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

# The users' pages, the README and the guide, side by side; the pages for
# developers are not installed. The installed README links to the guide
# where it lies there (doc/check_installed_links.cmake tests every link).
# The Windows archive has a README of its own, for the archive's user.
if(WIN32)
  zepok_install_text(${ZEPOK_DOC_DIR} ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt README.txt)
else()
  file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
  string(REPLACE "](doc/guide.md)" "](guide.md)" readme "${readme}")
  file(WRITE ${PROJECT_BINARY_DIR}/README.md "${readme}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
  zepok_install_text(${ZEPOK_DOC_DIR} ${PROJECT_BINARY_DIR}/README.md)
endif()
zepok_install_text(${ZEPOK_DOC_DIR} ${PROJECT_SOURCE_DIR}/doc/guide.md)

set(ZEPOK_PACKAGE_MAINTAINER "ZEPOK developers <zepok@example.org>" CACHE STRING
  "Maintainer field of the Debian package and of its changelog: a name and a mail address. \
The default is a placeholder; whoever publishes the package sets their own.")

# The Debian documents: the changelog, compressed as Debian compresses it,
# and the copyright file in Debian's machine-readable form, made from LICENSE.
if(NOT WIN32)
  set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog.in)
  file(READ ${changelog} changelog_text)
  # The version of the latest entry must be the project's.
  string(REGEX MATCH "^${ZEPOK_PACKAGE_NAME} \\(([^)]*)\\)" entry "${changelog_text}")
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The latest entry of ${changelog} is for version '${CMAKE_MATCH_1}', "
      "the project's version is ${PROJECT_VERSION}: add an entry for it.")
  endif()
  # The day of that entry is the release date that the manual page shows.
  string(REGEX MATCH "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " trailer
    "${changelog_text}")
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${CMAKE_MATCH_2}" month)
  if(NOT trailer OR month LESS 0)
    message(FATAL_ERROR "No date in the latest entry's trailer line of ${changelog}")
  endif()
  math(EXPR month "${month} + 1")
  string(REGEX REPLACE "^(.)$" "0\\1" month ${month})
  string(REGEX REPLACE "^(.)$" "0\\1" day ${day})
  set(ZEPOK_RELEASE_DATE ${year}-${month}-${day})

  configure_file(${changelog} ${PROJECT_BINARY_DIR}/changelog @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND gzip -9nkf changelog
    DEPENDS ${PROJECT_BINARY_DIR}/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  add_custom_target(zepok_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)

  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])" copyright_line "${licence}")
  set(ZEPOK_COPYRIGHT ${CMAKE_MATCH_1})
  # The licence's text as a field's continuation lines: indented by one
  # space, with " ." for an empty line.
  string(REPLACE "\n\n" "\n.\n" text "${CMAKE_MATCH_2}")
  string(REPLACE "\n" "\n " text "${text}")
  set(ZEPOK_LICENSE_TEXT " ${text}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)

  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/copyright
    DESTINATION ${ZEPOK_DOC_DIR})
endif()

# The Debian package; on Windows the archive rexx-zepok-VERSION-win32.zip
# or -win64.zip, whose one folder is named the same.
set(CPACK_GENERATOR DEB)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_PACKAGE_FILE_NAME ${ZEPOK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
  else()
    set(CPACK_PACKAGE_FILE_NAME ${ZEPOK_PACKAGE_NAME}-${PROJECT_VERSION}-win32)
  endif()
endif()
set(CPACK_PACKAGE_NAME ${ZEPOK_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unsigned 32-bit number functions for REXX")
set(CPACK_PACKAGE_DESCRIPTION
  "ZEPOK is an external function package for the Regina REXX interpreter.\n"
  "Its functions convert unsigned 32-bit numbers between binary,\n"
  "octal, decimal and hexadecimal text, and compute with them as a machine\n"
  "word does: arithmetic that wraps around, bitwise and, or and exclusive\n"
  "or, and shifts. A REXX program loads the package with\n"
  "RxFuncAdd('numinit', 'ZEPOK', 'numinit') and a call of numinit. The\n"
  "manual page rexx-zepok(7) is its guide.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT ${ZEPOK_PACKAGE_MAINTAINER})
if(NOT WIN32)
  set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the package needs, decided here alone. dpkg-shlibdeps names the
# libraries that the library is linked with: libc6. Like any plug-in, it is
# not linked with its host; it calls the interpreter that loads it. Regina's
# run-time library, which provides those calls to Regina's programs and
# whose add-on folder the library goes into, is named outright; that folder
# is named after the interpreter's major.minor version, so another minor
# version would not find it there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NOT WIN32)
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\2" regina_minor ${regina_version})
  string(REGEX REPLACE "\\.[0-9]+$" "" regina_major ${regina_version})
  math(EXPR regina_next_minor "${regina_minor} + 1")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libregina3 (>= ${regina_version}), libregina3 (<< ${regina_major}.${regina_next_minor})")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS regina-rexx)
set(CPACK_DEBIAN_PACKAGE_ENHANCES regina-rexx)
# A package cross-built for another Debian architecture (the toolchain of
# cmake/toolchain-linux-cross.cmake) carries that architecture's name, and
# dpkg-shlibdeps reads its dependencies as in a cross build: with that
# architecture's objdump and library folders, and the symbols files of
# that architecture's libraries, which configuring unpacks with their
# control files, as packages being built (cmake/ZepokLinuxTarget.cmake;
# they are not installed here, and libc6 of another architecture cannot
# always be).
if(CMAKE_CROSSCOMPILING AND NOT WIN32 AND ZEPOK_DEBIAN_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZEPOK_DEBIAN_ARCH})
  file(GLOB target_packages LIST_DIRECTORIES true ${ZEPOK_TARGET_DIR}/packages/*)
  if(NOT target_packages)
    message(FATAL_ERROR "No libraries of ${ZEPOK_DEBIAN_ARCH} in ${ZEPOK_TARGET_DIR}/packages, "
      "which cmake/ZepokLinuxTarget.cmake lays out: configure with cmake/toolchain-linux-cross.cmake")
  endif()
  list(TRANSFORM target_packages PREPEND "-S")
  list(JOIN target_packages " " target_packages)
  set(shlibdeps ${PROJECT_BINARY_DIR}/dpkg-shlibdeps-${ZEPOK_DEBIAN_ARCH})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/dpkg-shlibdeps.in ${shlibdeps} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  # CPack looks for dpkg-shlibdeps only where this file has named none.
  file(WRITE ${PROJECT_BINARY_DIR}/CPackCrossConfig.cmake "set(SHLIBDEPS_EXECUTABLE ${shlibdeps})\n")
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackCrossConfig.cmake)
endif()
include(CPack)

# The install suite's tests (the preset install, packaging/CMakeLists.txt):
# the packages that the deb workflows build and the install from source.
option(ZEPOK_INSTALL_TESTS "Test the Debian packages and cmake --install (the preset install)" OFF)
if(ZEPOK_INSTALL_TESTS AND NOT WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/ZepokTesting.cmake)
  add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)
endif()
