# What every build tree with tests shares.
#
#   zepok_add_skipped_test(NAME REASON [LABEL...])
#       a test that cannot run here (its interpreter, header or tool is
#       missing): ctest lists it as skipped under the name "NAME: REASON",
#       and its output says the reason again, so that a skip is never
#       taken for a pass and never goes unsaid. It carries the label
#       "skipped" and the LABELs of the tests it stands for, so that a
#       test preset that chooses those by label lists it too
include_guard(GLOBAL)
enable_testing()

function(zepok_add_skipped_test name reason)
  set(test "${name}: ${reason}")
  add_test(NAME "${test}" COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
  set_tests_properties("${test}" PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: " LABELS "skipped;${ARGN}"
    TIMEOUT 10)
endfunction()
