# What every build tree with tests shares.
#
#   zepok_add_skipped_test(NAME REASON [LABEL...])
#       a test that cannot run here (its interpreter, header or tool is
#       missing): ctest lists it as skipped under the name "NAME: REASON",
#       and its output says the reason again, so that a skip is never
#       taken for a pass and never goes unsaid. It carries the label
#       "skipped" and the LABELs of the tests it stands for, so that a
#       test preset that chooses those by label lists it too
#   zepok_pattern_of(TEXT OUT)
#       in OUT, a regular expression that matches TEXT, anywhere, fit for
#       a test's PASS_REGULAR_EXPRESSION (a ; in it escaped)
#   zepok_skip_rule(TEST)
#       the rule by which ctest tells that TEST did not run: its exit
#       status, 77, and nothing that it prints, so that a failure whose
#       output speaks of skipping is still a failure
#
# A tree that adds a skipped test also has the rule's control,
# wrappers.skip_rule (tests/wrappers/skip_rule/), with the labels of its
# skipped tests, so that it runs in every suite that lists one.
include_guard(GLOBAL)
enable_testing()
get_filename_component(zepok_testing_source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

function(zepok_pattern_of text out)
  string(REGEX REPLACE "([][\\\\^$.|?*+(){}])" "\\\\\\1" pattern "${text}")
  # The property is a list of patterns: a ; must not split this one.
  string(REPLACE ";" "\\;" pattern "${pattern}")
  set(${out} "${pattern}" PARENT_SCOPE)
endfunction()

function(zepok_skip_rule test)
  set_tests_properties("${test}" PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

function(zepok_add_skipped_test name reason)
  set(test "${name}: ${reason}")
  add_test(NAME "${test}" COMMAND sh -c "echo \"skipped: $1\"; exit 77" sh "${reason}")
  zepok_skip_rule("${test}")
  set_tests_properties("${test}" PROPERTIES LABELS "skipped;${ARGN}" TIMEOUT 10)
  get_property(started GLOBAL PROPERTY zepok_skipped_labels SET)
  if(NOT started AND CMAKE_PROJECT_NAME STREQUAL "ZEPOK")
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zepok_add_skip_rule_control)
  endif()
  set_property(GLOBAL APPEND PROPERTY zepok_skipped_labels wrappers ${ARGN})
endfunction()

# The rule's control: a project of its own, configured and tested by ctest,
# whose tests go by the rule of this file.
function(zepok_add_skip_rule_control)
  get_property(labels GLOBAL PROPERTY zepok_skipped_labels)
  list(REMOVE_DUPLICATES labels)
  set(control ${zepok_testing_source_dir}/tests/wrappers/skip_rule)
  add_test(NAME wrappers.skip_rule
    COMMAND ${CMAKE_COMMAND} -DFIXTURE=${control} -DBINARY=${CMAKE_BINARY_DIR}/skip-rule
            "-DGENERATOR=${CMAKE_GENERATOR}" -P ${control}/check.cmake)
  set_tests_properties(wrappers.skip_rule PROPERTIES LABELS "${labels}" TIMEOUT 60)
endfunction()
