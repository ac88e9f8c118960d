# Fails unless every function of FUNCTIONS (a name first on each line: the
# functions that the tests' model knows) is called in at least one example
# of the guide's and the README's text.
#   cmake -DEXAMPLES=inline-examples.cases -DFUNCTIONS=file -P this-file
file(READ ${EXAMPLES} examples)
file(STRINGS ${FUNCTIONS} rows REGEX "^[a-z]")
set(missing "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^[a-z0-9]+" name "${row}")
  string(FIND "${examples}" "${name}(" at)
  if(at EQUAL -1)
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "no example in the text calls: ${missing}")
endif()
