# The checks of the install suite (packaging/CMakeLists.txt), one a run:
#   cmake -DCHECK=NAME [-DNAME=VALUE...] -P install-checks.cmake
# Included, it gives packaging/CMakeLists.txt the function that finds
# Regina's add-on folder, and checks nothing.
#
# PACKAGE is a .deb, TREE the release tree that built it, FOLDER where a
# package or an install was unpacked; the Regina that a package is for is
# this machine's, or for another architecture the one unpacked in the
# target folder that TREE was configured with (its ZEPOK_TARGET_DIR).
#   build      CONFIGURE WORKFLOW TREE: the package built by the workflow,
#              its tree configured first with warnings as errors (the
#              workflow keeps that), no older package left beside it
#   file_name  TREE PACKAGE: the tree's one package is named PACKAGE
#   field      PACKAGE FIELD MATCH: the control field matches MATCH
#   files      PACKAGE or FOLDER, TREE, FILES: the files are the library in
#              the add-on folder and FILES (separated by commas), no more
#   mode       PACKAGE: the library is -rw-r--r--, a plug-in not a program
#   unpack     PACKAGE FOLDER: dpkg-deb -x into an empty FOLDER
#   install    TREE FOLDER: cmake --install into an empty FOLDER (DESTDIR)
#   stripped   FOLDER TREE: the library has no symbol table
#   platform   FOLDER TREE: the library's ELF class, byte order and machine
#              are the interpreter's
#   manual_page FOLDER VERSION: the page's title line shows VERSION
#   loads      FOLDER TREE PROGRAM: PROGRAM passes, run by the Regina with
#              REGINA_ADDON_DIR naming the add-on folder under FOLDER and no
#              LD_LIBRARY_PATH, and the loader's account (LD_DEBUG=files)
#              shows that the libZEPOK.so it mapped is that folder's: Regina
#              looks there first, then in its own add-on folder, where an
#              installed rexx-zepok would answer instead
#   readme     README TREE DESTDIR FILES: the commands of the README that
#              install from source and remove it again, run into DESTDIR,
#              install FILES and leave nothing of the package behind; with
#              UNPACKED, a folder where the package was unpacked, they stop
#              after the install, whose files must be the package's, byte
#              for byte

# The add-on folder of the Regina whose files are under ROOT ("" for this
# machine's), the folder of its own add-on libregutil.so, into VARIABLE:
# zepok_regina_addon_dir(VARIABLE ROOT)
function(zepok_regina_addon_dir variable root)
  file(GLOB found ${root}/usr/lib/*/regina-rexx/*/libregutil.so)
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "Not one add-on folder of Regina under ${root}/usr/lib (a folder with libregutil.so): "
      "${found}")
  endif()
  get_filename_component(folder ${found} DIRECTORY)
  string(LENGTH "${root}" length)
  string(SUBSTRING ${folder} ${length} -1 folder)
  set(${variable} ${folder} PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

# Runs a command, stops unless it succeeds, and gives its output in
# VARIABLE: run(VARIABLE COMMAND...)
function(run variable)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}: ${status}\n${output}${errors}")
  endif()
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# The Regina of TREE's package: ROOT, where its files are ("" for this
# machine's), REGINA, the command that runs it, ADDON, its add-on folder,
# and LIBRARY, the package's library there.
macro(regina_of_tree)
  load_cache(${TREE} READ_WITH_PREFIX tree_ ZEPOK_TARGET_DIR)
  if(tree_ZEPOK_TARGET_DIR)
    set(ROOT ${tree_ZEPOK_TARGET_DIR}/root)
    set(REGINA ${tree_ZEPOK_TARGET_DIR}/regina)
  else()
    set(ROOT "")
    find_program(REGINA regina REQUIRED)
  endif()
  zepok_regina_addon_dir(ADDON "${ROOT}")
  set(LIBRARY ${ADDON}/libZEPOK.so)
endmacro()

# The ELF class, byte order and machine of FILE, into VARIABLE.
function(elf_kind variable file)
  run(header ${CMAKE_COMMAND} -E env LC_ALL=C readelf -h ${file})
  string(REGEX MATCHALL "\n *(Class|Data|Machine): *[^\n]*" kind "${header}")
  string(REGEX REPLACE "\n *[A-Za-z]+: *" "" kind "${kind}")
  list(JOIN kind "; " kind)
  set(${variable} "${kind}" PARENT_SCOPE)
endfunction()

# The files that the package and the install must hold, sorted.
function(expected_files variable)
  regina_of_tree()
  string(REPLACE "," ";" files "${LIBRARY},${FILES}")
  list(SORT files)
  set(${variable} "${files}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "build")
  file(GLOB old ${TREE}/rexx-zepok_*.deb)
  if(old)
    file(REMOVE ${old})
  endif()
  # The release presets leave warnings as warnings for users' compilers;
  # here, as in every other build of the tests, they fail the build.
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${CONFIGURE} -DZEPOK_WARNINGS_AS_ERRORS=ON
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/.. COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --workflow --preset ${WORKFLOW}
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/.. COMMAND_ERROR_IS_FATAL ANY)
elseif(CHECK STREQUAL "file_name")
  file(GLOB made LIST_DIRECTORIES false ${TREE}/*.deb)
  get_filename_component(name ${PACKAGE} NAME)
  if(NOT made STREQUAL PACKAGE)
    message(FATAL_ERROR "the packages of ${TREE}: ${made}\nexpected: ${name} alone")
  endif()
  message(STATUS "${name}")
elseif(CHECK STREQUAL "field")
  run(value dpkg-deb -f ${PACKAGE} ${FIELD})
  string(STRIP "${value}" value)
  message(STATUS "${FIELD}: ${value}")
  if(NOT value MATCHES "${MATCH}")
    message(FATAL_ERROR "${FIELD} does not match ${MATCH}")
  endif()
elseif(CHECK STREQUAL "files")
  if(PACKAGE)
    run(listing dpkg-deb -c ${PACKAGE})
    string(REGEX MATCHALL "(^|\n)[^d\n][^\n]* \\./[^ \n]+" found "${listing}")
    list(TRANSFORM found REPLACE "^.* \\./" "/")
  else()
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
    list(TRANSFORM found PREPEND /)
  endif()
  list(SORT found)
  expected_files(expected)
  if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n  " found "${found}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "the files:\n  ${found}\nexpected:\n  ${expected}")
  endif()
  string(REPLACE ";" "\n  " found "${found}")
  message(STATUS "the files:\n  ${found}")
elseif(CHECK STREQUAL "mode")
  run(listing dpkg-deb -c ${PACKAGE})
  if(NOT listing MATCHES "(^|\n)([^ ]+) [^\n]* \\./[^ \n]*/libZEPOK\\.so\n")
    message(FATAL_ERROR "no libZEPOK.so in ${PACKAGE}:\n${listing}")
  endif()
  message(STATUS "${CMAKE_MATCH_2} libZEPOK.so")
  if(NOT CMAKE_MATCH_2 STREQUAL "-rw-r--r--")
    message(FATAL_ERROR "expected -rw-r--r--")
  endif()
elseif(CHECK STREQUAL "unpack")
  file(REMOVE_RECURSE ${FOLDER})
  file(MAKE_DIRECTORY ${FOLDER})
  run(ignored dpkg-deb -x ${PACKAGE} ${FOLDER})
elseif(CHECK STREQUAL "install")
  file(REMOVE_RECURSE ${FOLDER})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${FOLDER} ${CMAKE_COMMAND} --install ${TREE}
    COMMAND_ERROR_IS_FATAL ANY)
elseif(CHECK STREQUAL "stripped")
  regina_of_tree()
  # What file(1) calls stripped: no .symtab, as Debian ships a library.
  run(sections ${CMAKE_COMMAND} -E env LC_ALL=C readelf -S -W ${FOLDER}${LIBRARY})
  if(sections MATCHES "\\.symtab")
    message(FATAL_ERROR "${FOLDER}${LIBRARY} has a symbol table: not stripped")
  endif()
  message(STATUS "${FOLDER}${LIBRARY} has no symbol table")
elseif(CHECK STREQUAL "platform")
  regina_of_tree()
  elf_kind(library ${FOLDER}${LIBRARY})
  elf_kind(interpreter ${ROOT}/usr/bin/regina)
  message(STATUS "the library: ${library}\nthe interpreter: ${interpreter}")
  if(NOT library STREQUAL interpreter OR NOT library)
    message(FATAL_ERROR "the library is not of the interpreter's platform")
  endif()
elseif(CHECK STREQUAL "manual_page")
  run(page gzip -dc ${FOLDER}/usr/share/man/man7/rexx-zepok.7.gz)
  string(REGEX MATCH "(^|\n)\\.TH [^\n]*" title "${page}")
  message(STATUS "${title}")
  if(NOT title MATCHES " \"rexx-zepok ${VERSION}\"")
    message(FATAL_ERROR "the title line does not show rexx-zepok ${VERSION}")
  endif()
elseif(CHECK STREQUAL "loads")
  regina_of_tree()
  set(folder ${FOLDER}${ADDON})
  set(account ${FOLDER}.loader)
  file(GLOB old ${account}.*)
  if(old)
    file(REMOVE ${old})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH REGINA_ADDON_DIR=${folder}
      LD_DEBUG=files LD_DEBUG_OUTPUT=${account} ${REGINA} ${PROGRAM}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed (${status}) with REGINA_ADDON_DIR=${folder}")
  endif()
  # The loader names each file that it opens and maps.
  file(GLOB accounts ${account}.*)
  set(loaded "")
  foreach(file IN LISTS accounts)
    file(STRINGS ${file} lines REGEX "file=.*/libZEPOK\\.so \\[[0-9]+\\]; *generating link map")
    list(TRANSFORM lines REPLACE "^.*file=([^ ]*) .*$" "\\1")
    list(APPEND loaded ${lines})
  endforeach()
  list(REMOVE_DUPLICATES loaded)
  if(NOT loaded STREQUAL "${folder}/libZEPOK.so")
    message(FATAL_ERROR "the loader mapped: ${loaded}\nexpected: ${folder}/libZEPOK.so alone")
  endif()
  message(STATUS "the loader mapped ${loaded}")
elseif(CHECK STREQUAL "readme")
  # The README's block of commands that has `cmake --install`.
  file(READ ${README} readme)
  string(REGEX MATCHALL "\n```sh\n[^`]*\n```" blocks "${readme}")
  list(FILTER blocks INCLUDE REGEX "cmake --install")
  list(LENGTH blocks count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${README}: not one block of commands with cmake --install")
  endif()
  string(REGEX REPLACE "^\n```sh\n|\n```$" "" commands "${blocks}")
  string(REPLACE "\n" ";" commands "${commands}")
  get_filename_component(source ${README} DIRECTORY)
  file(REMOVE_RECURSE ${DESTDIR})
  file(MAKE_DIRECTORY ${DESTDIR})
  # Into DESTDIR: without sudo, every absolute path under DESTDIR, and the
  # install's list, which names the files without DESTDIR, copied with it.
  set(manifest ${DESTDIR}.manifest)
  foreach(command IN LISTS commands)
    string(REGEX REPLACE "^sudo +| +#.*$" "" command "${command}")
    string(REGEX REPLACE "(^| )/" "\\1${DESTDIR}/" command "${command}")
    string(REGEX REPLACE "[^ ]*/install_manifest\\.txt" "${manifest}" command "${command}")
    message(STATUS "${command}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR} sh -c "${command}"
      WORKING_DIRECTORY ${source} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "failed (${status}): ${command}")
    endif()
    if(command MATCHES "cmake --install ")
      # Else there would be nothing to leave behind.
      expected_files(expected)
      foreach(file IN LISTS expected)
        if(NOT EXISTS ${DESTDIR}${file})
          message(FATAL_ERROR "not installed: ${DESTDIR}${file}")
        endif()
      endforeach()
      file(STRINGS ${TREE}/install_manifest.txt listed)
      list(TRANSFORM listed PREPEND ${DESTDIR})
      list(JOIN listed "\n" listed)
      file(WRITE ${manifest} "${listed}\n")
      if(UNPACKED)
        set(differ "")
        foreach(file IN LISTS expected)
          file(SHA256 ${DESTDIR}${file} installed)
          file(SHA256 ${UNPACKED}${file} packaged)
          if(NOT installed STREQUAL packaged)
            list(APPEND differ ${file})
          endif()
        endforeach()
        if(differ)
          string(REPLACE ";" "\n  " differ "${differ}")
          message(FATAL_ERROR "the README's install and the package differ in:\n  ${differ}")
        endif()
        message(STATUS "the README's install wrote the package's files, byte for byte")
        return()
      endif()
    endif()
  endforeach()
  if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "no command of the block installed anything")
  endif()
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${DESTDIR} ${DESTDIR}/*)
  set(files "")
  foreach(path IN LISTS left)
    if(NOT IS_DIRECTORY ${DESTDIR}/${path} OR path MATCHES "[Zz][Ee][Pp][Oo][Kk]")
      list(APPEND files /${path})
    endif()
  endforeach()
  if(files)
    string(REPLACE ";" "\n  " files "${files}")
    message(FATAL_ERROR "left behind:\n  ${files}")
  endif()
  message(STATUS "nothing of the package is left in ${DESTDIR}")
else()
  message(FATAL_ERROR "no check '${CHECK}'")
endif()
