# The cases of fuzz/run-fuzzer.sh, in the tree of the fuzz suite, which
# runs the script, and in every tree with the wrappers' tests: the tests
# wrappers.run_fuzzer.CASE.
#
# run-fuzzer.sh runs fuzzer_standin.sh for 5 s, the stand-in ending as
# FUZZER_STANDIN, the case, says; run by run-streams-apart.pl for its exit
# status STATUS, it prints a line that matches LAST_LINE at the end of its
# output, and nothing that matches NEVER, where given. Its findings' folder
# holds an input of an earlier run, which is not this run's finding.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/wrapper_test.cmake)

# run_fuzzer_case(CASE STATUS LAST_LINE [NEVER])
function(run_fuzzer_case name status last_line)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/fuzz-findings-${name})
  file(MAKE_DIRECTORY ${folder}/fuzzer_standin.sh.earlier)
  file(TOUCH ${folder}/fuzzer_standin.sh.earlier/crash-earlier)
  zepok_pattern_of("${folder}" folder_pattern)
  string(REPLACE "@FINDINGS@" "${folder_pattern}" last_line "${last_line}")
  zepok_streams_apart(streams_apart)
  set(test run_fuzzer.${name})
  zepok_wrapper_test(${test} "(^|\n)stdout: ${last_line}\n([^\n]*\n)*exit status ${status}\n$"
    ${streams_apart} 20 ${BASH_EXECUTABLE} ${here}/../../fuzz/run-fuzzer.sh 5
    ${here}/fuzzer_standin.sh ${here} ${CMAKE_CURRENT_BINARY_DIR}/fuzz-corpus-${name} ${folder})
  set_tests_properties(wrappers.${test} PROPERTIES ENVIRONMENT FUZZER_STANDIN=${name})
  if(ARGC GREATER 3)
    set_tests_properties(wrappers.${test} PROPERTIES FAIL_REGULAR_EXPRESSION "${ARGV3}")
  endif()
endfunction()

# The stand-in says that it ran the seconds it was given: those that the
# script passed, which must be the 5 asked.
run_fuzzer_case(ends-well 0
  "fuzzer_standin\\.sh: 1234 inputs in 5 s, no finding \\(corpus: 0 inputs in [^\n]*, peak 33 MB\\)")
run_fuzzer_case(ends-early 1 "fuzzer_standin\\.sh ended well after 2 s of the 5 s asked")
run_fuzzer_case(silent 1
  "fuzzer_standin\\.sh ended well but did not say how long it ran \\(no \"Done N runs in S second\\(s\\)\" in its log\\)")
run_fuzzer_case(finding 1
  "fuzzer_standin\\.sh found a fault. the input that shows it: @FINDINGS@/fuzzer_standin\\.sh\\.[A-Za-z0-9]+/crash-0b9a")
run_fuzzer_case(killed 1
  "fuzzer_standin\\.sh was killed by signal 9 \\(SIGKILL\\), most likely by the kernel's OOM killer, the machine out of memory. it wrote no input: no finding, but the run did not end"
  "found a fault")
run_fuzzer_case(fails 1 "fuzzer_standin\\.sh failed with status 1 and wrote no input \\(see its log above\\)")
