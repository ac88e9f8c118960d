# Fails unless the library leaves exactly the interpreter's calls to the
# program that loads it: HOST_CALLS are undefined in it and no library it
# names defines them, every other symbol it uses is the C library's, and
# the C library is the one library it names (no interpreter's library).
#   cmake -DLIBRARY=path "-DHOST_CALLS=name;..." -P this-file
find_program(NM nm REQUIRED)
find_program(READELF readelf REQUIRED)

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]*\\]" needed "${dynamic}")
list(TRANSFORM needed REPLACE "^.*\\[(.*)\\]$" "\\1")
if(NOT needed STREQUAL "libc.so.6")
  message(FATAL_ERROR "needed libraries: ${needed}\nexpected: libc.so.6 alone")
endif()

# nm writes "U name" for a symbol that the loader must find elsewhere,
# "U name@VERSION" for one bound to that version of a needed library, and
# "w name" for a weak one, which may stay missing.
execute_process(COMMAND ${NM} -D --undefined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(left "")
set(strange "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *U ([^@ ]+)$")
    list(APPEND left ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ *U [^@ ]+@" AND NOT line MATCHES "@GLIBC_[0-9.]+$")
    list(APPEND strange "${line}")
  endif()
endforeach()
if(strange)
  message(FATAL_ERROR "symbols of a library other than the C library: ${strange}")
endif()
list(SORT left)
set(expected ${HOST_CALLS})
list(SORT expected)
if(NOT left STREQUAL expected)
  message(FATAL_ERROR "left for the host: ${left}\nexpected: ${expected}")
endif()
message(STATUS "needs libc.so.6 alone; left for the host: ${left}")
