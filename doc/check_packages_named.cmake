# Fails unless the page DOCUMENT names, in backquotes, every Debian package
# that the test command installs: those that `run.sh packages`, the one
# list of them, gives for every suite.
# Run as: cmake -DDOCUMENT=doc/developing.md -DRUN=run.sh -P this-file
cmake_minimum_required(VERSION 3.25)
file(READ ${DOCUMENT} text)
execute_process(COMMAND bash ${RUN} packages OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "(^|\n)[a-z0-9-]+:" " " names "${table}")
separate_arguments(names UNIX_COMMAND "${names}")
list(FILTER names EXCLUDE REGEX "^@")   # an architecture, not a package
list(REMOVE_DUPLICATES names)
if(names STREQUAL "")
  message(FATAL_ERROR "${RUN} packages names no package")
endif()
foreach(name IN LISTS names)
  string(REGEX REPLACE "([][+.*^$()|?\\\\])" "\\\\\\1" pattern "${name}")
  if(NOT text MATCHES "`${pattern}`")
    message(SEND_ERROR "${DOCUMENT} does not name the package ${name}, which the tests install")
  endif()
endforeach()
