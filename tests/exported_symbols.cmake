# Fails unless the library's dynamic symbol table defines exactly the
# functions that the version script exports/zepok.map makes global (the
# unit tests check that file against the package's table).
#   cmake -DLIBRARY=path -DVERSION_SCRIPT=path -P this-file
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(found "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND found ${name})
endforeach()
list(SORT found)

file(READ ${VERSION_SCRIPT} script)
string(REGEX REPLACE "/\\*[^*]*\\*/" "" script "${script}")
string(REGEX MATCH "global:([^}]*)local:" global "${script}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" expected "${CMAKE_MATCH_1}")
list(SORT expected)
if(NOT expected OR NOT found STREQUAL expected)
  message(FATAL_ERROR "exported: ${found}\nexpected: ${expected}")
endif()
list(LENGTH found count)
message(STATUS "exports exactly the ${count} functions of the version script")
