# Tests that run a REXX program through the interpreter and compare what it
# prints, standard output and standard error together, with a text:
#
#   zepok_add_rexx_output_test(NAME EXPECTED PROGRAM [ARGUMENTS...])
#
# The test passes when the output is EXPECTED exactly, to the last line
# end. A program that fails prints the interpreter's error message, which
# no expected text holds; ctest does not look at the exit code of a test
# whose output it matches.
include_guard(GLOBAL)

function(zepok_add_rexx_output_test name expected program)
  zepok_add_rexx_test(${name} ${program} ${ARGN})
  string(REGEX REPLACE "([][\\\\^$.|?*+(){}])" "\\\\\\1" pattern "${expected}")
  # The property is a list of patterns: a ; must not split this one.
  string(REPLACE ";" "\\;" pattern "${pattern}")
  zepok_rexx_test_properties(${name} PASS_REGULAR_EXPRESSION "^${pattern}$")
endfunction()
