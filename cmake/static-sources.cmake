# Checks that clang-tidy sees every file that the build compiles: the
# project's sources in compile_commands.json, those under SOURCE_DIR and
# not generated under BINARY_DIR, are exactly SOURCES, the files that
# cmake/ZepokStaticChecks.cmake gave a clang-tidy test each.
#   cmake -DCOMMANDS=compile_commands.json "-DSOURCES=file;..." -DSOURCE_DIR=dir -DBINARY_DIR=dir -P this-file
file(READ ${COMMANDS} commands)
string(JSON count LENGTH "${commands}")
set(compiled "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON file GET "${commands}" ${index} file)
    string(JSON directory GET "${commands}" ${index} directory)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${directory})
    cmake_path(IS_PREFIX BINARY_DIR "${file}" NORMALIZE generated)
    cmake_path(IS_PREFIX SOURCE_DIR "${file}" NORMALIZE ours)
    if(ours AND NOT generated)
      list(APPEND compiled ${file})
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES compiled)
list(SORT compiled)
set(unseen ${compiled})
list(REMOVE_ITEM unseen ${SOURCES})
set(uncompiled ${SOURCES})
list(REMOVE_ITEM uncompiled ${compiled})
if(NOT compiled OR unseen OR uncompiled)
  message(FATAL_ERROR "compiled (${COMMANDS}) but given no clang-tidy test: ${unseen}\n"
    "given a clang-tidy test but not compiled: ${uncompiled}")
endif()
list(LENGTH compiled count)
message(STATUS "clang-tidy has a test for each of the ${count} sources that the build compiles")
