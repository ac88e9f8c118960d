# Checks the dynamic symbols of the library, as the loader sees them:
#   cmake -DLIBRARY=path -DCHECK=exports -DFUNCTIONS=file "-DENTRIES=name;..." -P this-file
#       it defines exactly the functions of FUNCTIONS (a name first on each
#       line: the functions that the tests' model knows) and the entry
#       points ENTRIES (the package entry of another interpreter), nothing
#       else: they are the only names with default visibility
#   cmake -DLIBRARY=path -DCHECK=host "-DHOST_CALLS=name;..." -P this-file
#       it leaves exactly the interpreter's calls HOST_CALLS to the program
#       that loads it: they are undefined in it and no library it names
#       defines them, every other symbol it uses is the C library's, and
#       the C library is the one library it names (no interpreter's)
find_program(NM nm REQUIRED)
find_program(READELF readelf REQUIRED)

# nm writes "T name" for a function the library defines, "U name" for a
# symbol that the loader must find elsewhere, "U name@VERSION" for one bound
# to that version of a needed library, and "w name" for a weak one, which
# may stay missing.
execute_process(COMMAND ${NM} -D ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(defined "")
set(left "")
set(strange "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ [A-Za-z] ([^ ]+)$")
    list(APPEND defined ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ *U ([^@ ]+)$")
    list(APPEND left ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ *U [^@ ]+@" AND NOT line MATCHES "@GLIBC_[0-9.]+$")
    list(APPEND strange "${line}")
  endif()
endforeach()
list(SORT defined)
list(SORT left)

if(CHECK STREQUAL "exports")
  file(STRINGS ${FUNCTIONS} rows REGEX "^[a-z]")
  list(TRANSFORM rows REPLACE " .*" "")
  set(expected ${rows} ${ENTRIES})
  list(SORT expected)
  if(NOT rows OR NOT defined STREQUAL expected)
    message(FATAL_ERROR "exported: ${defined}\nexpected: ${expected}")
  endif()
  list(LENGTH rows count)
  message(STATUS "exports exactly the ${count} functions of ${FUNCTIONS} and ${ENTRIES}")
elseif(CHECK STREQUAL "host")
  execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]*\\]" needed "${dynamic}")
  list(TRANSFORM needed REPLACE "^.*\\[(.*)\\]$" "\\1")
  if(NOT needed STREQUAL "libc.so.6")
    message(FATAL_ERROR "needed libraries: ${needed}\nexpected: libc.so.6 alone")
  endif()
  if(strange)
    message(FATAL_ERROR "symbols of a library other than the C library: ${strange}")
  endif()
  set(expected ${HOST_CALLS})
  list(SORT expected)
  if(NOT left STREQUAL expected)
    message(FATAL_ERROR "left for the host: ${left}\nexpected: ${expected}")
  endif()
  message(STATUS "needs libc.so.6 alone; left for the host: ${left}")
else()
  message(FATAL_ERROR "CHECK must be exports or host, not '${CHECK}'")
endif()
