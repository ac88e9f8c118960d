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
include(GNUInstallDirs)

set(ZEPOK_PACKAGE_NAME rexx-zepok)
set(ZEPOK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ZEPOK_PACKAGE_NAME})

if(WIN32)
  # Windows interpreters load ZEPOK.dll from their own folder or the PATH.
  install(TARGETS ZEPOK RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} EXCLUDE_FROM_ALL)
else()
  # The add-on folder carries the interpreter's major.minor version, read
  # from the name of the library the package links against.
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
endif()

# The README and the demo, where the tree has them.
foreach(document README.md examples/demo.rexx)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${document})
    get_filename_component(subfolder ${document} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/${document} DESTINATION ${ZEPOK_DOC_DIR}/${subfolder})
  endif()
endforeach()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZEPOK_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unsigned 32-bit number functions for REXX")
set(CPACK_PACKAGE_DESCRIPTION
  "ZEPOK is an external function package for the Regina REXX interpreter.\n"
  "Its sixteen functions convert unsigned 32-bit numbers between binary,\n"
  "octal, decimal and hexadecimal text (num2dec, num2hex, num2oct, num2bin)\n"
  "and compute with them: numadd, numsub, numprod, numdiv, nummod, numor,\n"
  "numand, numxor, numshl, numshr. A REXX program loads the package with\n"
  "RxFuncAdd('numinit', 'ZEPOK', 'numinit') and a call of numinit.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(ZEPOK_PACKAGE_MAINTAINER "ZEPOK developers" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${ZEPOK_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the run-time libraries the library links against:
# libc6, and libregina3 for the interpreter's registration calls.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS regina-rexx)
set(CPACK_DEBIAN_PACKAGE_ENHANCES regina-rexx)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
endif()
include(CPack)
