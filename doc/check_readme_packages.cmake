# Fails unless the README names, in backquotes, every Debian package that
# the test command installs: each need_packages NAME... of the suites
# (scripts/test-*.sh) and of the scripts in their folder that they name
# (lib.sh, ...), and of those that these name. A name made with a shell
# variable, such as "g++-$triplet", must be named with something in its
# place: `g++-aarch64-linux-gnu`.
# Run as: cmake -DREADME=README.md -DSCRIPTS=scripts -P this-file
cmake_minimum_required(VERSION 3.25)
file(READ ${README} readme)
file(GLOB queue ${SCRIPTS}/test-*.sh)
set(read "")
set(names "")
while(queue)
  list(POP_FRONT queue script)
  list(APPEND read ${script})
  file(READ ${script} text)
  string(REGEX MATCHALL "[A-Za-z0-9_-]+\\.sh" named "${text}")
  foreach(other IN LISTS named)
    if(EXISTS ${SCRIPTS}/${other} AND NOT ${SCRIPTS}/${other} IN_LIST read AND NOT ${SCRIPTS}/${other} IN_LIST queue)
      list(APPEND queue ${SCRIPTS}/${other})
    endif()
  endforeach()
  # A call may go on in the next line after a backslash.
  string(REGEX REPLACE "\\\\\n" " " text "${text}")
  string(REGEX MATCHALL "(^|\n)[ \t]*need_packages[ \t][^\n]*" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^[ \t\n]*need_packages[ \t]+" "" call "${call}")
    string(REPLACE "\"" "" call "${call}")
    separate_arguments(words UNIX_COMMAND "${call}")
    list(APPEND names ${words})
  endforeach()
endwhile()
list(REMOVE_DUPLICATES names)
if(names STREQUAL "")
  message(FATAL_ERROR "no need_packages call found in ${read}")
endif()
foreach(name IN LISTS names)
  # The name as a pattern, each $variable or ${variable} standing for a word.
  string(REGEX REPLACE "([][+.*^$()|?\\\\])" "\\\\\\1" pattern "${name}")
  string(REGEX REPLACE "\\\\\\$({[A-Za-z_]+}|[A-Za-z_]+)" "[a-z0-9_-]+" pattern "${pattern}")
  if(NOT readme MATCHES "`${pattern}`")
    message(SEND_ERROR "${README} does not name the package ${name}, which the tests install")
  endif()
endforeach()
