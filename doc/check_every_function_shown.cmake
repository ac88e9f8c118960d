# Fails unless every function of FUNCTIONS ("NAME KIND" a line, the
# functions that the tests' model of the package knows) is called, as
# NAME(, in the text SHOWN: the examples of the guide's and the README's
# text (inline-examples.cases), or what the demo prints. With GUIDE, each
# must also be named, as `NAME`, in the guide's section "Description",
# which lists them all.
#   cmake -DSHOWN=FILE -DFUNCTIONS=FILE [-DGUIDE=guide.md] -P this-file
file(READ ${SHOWN} shown)
file(STRINGS ${FUNCTIONS} rows REGEX "^[a-z]")
if(NOT rows)
  message(FATAL_ERROR "no function in ${FUNCTIONS}")
endif()
set(description "")
if(GUIDE)
  file(READ ${GUIDE} guide)
  if(NOT guide MATCHES "\n## Description\n(.*)$")
    message(FATAL_ERROR "${GUIDE} has no section \"Description\"")
  endif()
  string(REGEX REPLACE "\n## .*$" "" description "${CMAKE_MATCH_1}")
endif()
set(not_called "")
set(not_named "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^[a-z0-9]+" name "${row}")
  if(NOT shown MATCHES "(^|[^a-z0-9])${name}\\(")
    list(APPEND not_called ${name})
  endif()
  string(FIND "${description}" "`${name}`" at)
  if(GUIDE AND at EQUAL -1)
    list(APPEND not_named ${name})
  endif()
endforeach()
if(not_called)
  list(JOIN not_called "," not_called)
  message(SEND_ERROR "no call in ${SHOWN} of: ${not_called}")
endif()
if(not_named)
  message(SEND_ERROR "the guide's description does not name: ${not_named}")
endif()
