# Tests that run a REXX program through the interpreter and compare what it
# prints with a text:
#
#   zepok_add_rexx_output_test(NAME EXPECTED PROGRAM [ARGUMENTS...])
#       standard output and standard error together must be EXPECTED
#   zepok_add_rexx_streams_test(NAME EXPECTED PROGRAM [ARGUMENTS...])
#       each stream apart and the exit status, as cmake/run-streams-apart.pl
#       writes them: "stdout: LINE"..., "stderr: LINE"..., "exit status N"
#   zepok_add_rexx_error_test(NAME MESSAGE PROGRAM [ARGUMENTS...])
#       the program writes MESSAGE, one line, to standard error, nothing to
#       standard output, and ends with exit status 1
#   zepok_add_debian_rexx_test(NAME MESSAGE PROGRAM [ARGUMENTS...])
#       the same, the program run once by Debian's rexx command, Regina
#       built without external functions (its RxFuncAdd answers 60), where
#       this machine has it; where it has not, one skipped test of the tree,
#       debian-rexx, says so in place of them all. It is no interpreter
#       row, since it cannot load the library, but its tests are named as
#       a row's are: debian-rexx.NAME, labelled "rexx" and "debian-rexx"
#   zepok_add_rexx_input_test(NAME EXPECTED HOW FILE PROGRAM [ARGUMENTS...])
#       a streams test whose program is given the bytes of FILE through a
#       pipe: HOW is stdin (its standard input), pipe (a pipe of its own
#       name, as bash's <(cat FILE)) or fifo (a FIFO made for the run); the
#       argument @INPUT@ is that name (cmake/run-streams-apart.pl --input)
#   zepok_streams_text(TEXT OUT [STATUS])
#       in OUT, what a streams test prints for a program that writes TEXT
#       to standard output alone and ends with exit status STATUS (0)
#
# The test passes when the output is EXPECTED exactly, to the last line
# end. A program that fails prints the interpreter's error message, which
# no expected text holds; ctest does not look at the exit code of a test
# whose output it matches, which is why the streams test prints it.
# A streams test whose program runs longer than ZEPOK_REXX_SECONDS is
# stopped and fails (a program that hangs on bad input, for example).
include_guard(GLOBAL)

if(ZEPOK_REXX_LAUNCHER)
  set(zepok_rexx_seconds_default 120)    # valgrind and its like are slow
else()
  set(zepok_rexx_seconds_default 10)
endif()
set(ZEPOK_REXX_SECONDS ${zepok_rexx_seconds_default} CACHE STRING
  "Seconds after which a streams test of a REXX program stops it and fails")
find_program(PERL_EXECUTABLE perl REQUIRED)

# The command that runs COMMAND... with its streams told apart, in the
# variable OUT: zepok_streams_apart_command(OUT COMMAND...). Where the
# caller has set zepok_streams_input (HOW;FILE), COMMAND reads FILE so.
function(zepok_streams_apart_command out)
  set(input "")
  if(zepok_streams_input)
    set(input --input ${zepok_streams_input})
  endif()
  set(${out} ${PERL_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run-streams-apart.pl ${input}
    ${ZEPOK_REXX_SECONDS} ${ARGN} PARENT_SCOPE)
endfunction()

# The pattern that matches TEXT exactly, in the variable OUT, fit for the
# property PASS_REGULAR_EXPRESSION.
function(zepok_exact_pattern text out)
  zepok_pattern_of("${text}" pattern)
  set(${out} "^${pattern}$" PARENT_SCOPE)
endfunction()

function(zepok_expect_exact_output name expected)
  zepok_exact_pattern("${expected}" pattern)
  zepok_rexx_test_properties(${name} PASS_REGULAR_EXPRESSION "${pattern}")
endfunction()

function(zepok_add_rexx_output_test name expected program)
  zepok_add_rexx_test(${name} ${program} ${ARGN})
  zepok_expect_exact_output(${name} "${expected}")
endfunction()

function(zepok_add_rexx_streams_test name expected program)
  # Each interpreter's command, in this function's scope only, runs under
  # the script that tells the streams apart.
  foreach(interpreter IN LISTS ZEPOK_REXX_INTERPRETERS)
    zepok_streams_apart_command(zepok_${interpreter}_command ${zepok_${interpreter}_command})
  endforeach()
  zepok_add_rexx_test(${name} ${program} ${ARGN})
  zepok_expect_exact_output(${name} "${expected}")
endfunction()

function(zepok_add_rexx_error_test name message program)
  zepok_add_rexx_streams_test(${name} "stderr: ${message}\nexit status 1\n" ${program} ${ARGN})
endfunction()

# Debian's rexx, where it is Regina's (ooRexx's command has the same name).
# A global property: this file is read once, in the first directory that
# includes it, and the function serves every directory.
find_program(DEBIAN_REXX rexx NAMES_PER_DIR PATHS /usr/bin NO_DEFAULT_PATH)
set_property(GLOBAL PROPERTY zepok_debian_rexx "")
if(DEBIAN_REXX)
  execute_process(COMMAND ${DEBIAN_REXX} -v OUTPUT_VARIABLE version ERROR_VARIABLE version TIMEOUT 20)
  if(version MATCHES "REXX-Regina")
    set_property(GLOBAL PROPERTY zepok_debian_rexx ${DEBIAN_REXX})
  endif()
endif()
get_property(zepok_debian_rexx GLOBAL PROPERTY zepok_debian_rexx)
if(NOT zepok_debian_rexx)
  zepok_add_skipped_test(debian-rexx "no Regina's rexx at /usr/bin/rexx (Debian: regina-rexx)" rexx debian-rexx)
endif()

function(zepok_add_debian_rexx_test name message program)
  get_property(zepok_debian_rexx GLOBAL PROPERTY zepok_debian_rexx)
  if(NOT zepok_debian_rexx)
    return()
  endif()
  zepok_streams_apart_command(command ${zepok_debian_rexx} ${program} ${ARGN})
  add_test(NAME debian-rexx.${name} COMMAND ${command})
  zepok_exact_pattern("stderr: ${message}\nexit status 1\n" pattern)
  set_tests_properties(debian-rexx.${name} PROPERTIES LABELS "rexx;debian-rexx" PASS_REGULAR_EXPRESSION "${pattern}")
endfunction()

function(zepok_add_rexx_input_test name expected how file program)
  set(zepok_streams_input ${how} ${file})
  zepok_add_rexx_streams_test(${name} "${expected}" ${program} ${ARGN})
endfunction()

function(zepok_streams_text text out)
  set(status 0)
  if(ARGC GREATER 2)
    set(status ${ARGV2})
  endif()
  string(REGEX REPLACE "([^\n]*)\n" "stdout: \\1\n" text "${text}")
  set(${out} "${text}exit status ${status}\n" PARENT_SCOPE)
endfunction()
