# What the tests of the wrappers share, in every tree that has some
# (tests/wrappers, fuzz/, tests/windows):
#   zepok_wrapper_test(WRAPPER.CASE PATTERN COMMAND...)
#       the test wrappers.WRAPPER.CASE, which passes when the whole output
#       of COMMAND matches PATTERN
#   zepok_streams_apart(OUT)
#       in OUT, the command that runs a command and prints how it ended,
#       its exit status among it (cmake/run-streams-apart.pl)
# (zepok_pattern_of, for their patterns, is cmake/ZepokTesting.cmake's)
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ZepokTesting.cmake)
find_program(PERL_EXECUTABLE perl REQUIRED)
find_program(BASH_EXECUTABLE bash REQUIRED)
find_program(SH sh REQUIRED)

function(zepok_wrapper_test name pattern)
  add_test(NAME wrappers.${name} COMMAND ${ARGN})
  set_tests_properties(wrappers.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}" LABELS wrappers TIMEOUT 30)
endfunction()

function(zepok_streams_apart out)
  get_filename_component(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../.. ABSOLUTE)
  set(${out} ${PERL_EXECUTABLE} ${source}/cmake/run-streams-apart.pl PARENT_SCOPE)
endfunction()
