# The valgrind suite's own checks (the valgrind preset, ZEPOK_HEAP_CHECKS),
# beside its REXX tests under memcheck: the library makes no heap
# allocation of its own. As tests labelled "heap":
#   heap.no_allocation_imported      libZEPOK.so imports no allocation
#                                    function: it can reach the heap only
#                                    through the interpreter
#   heap.no_allocation_per_call      and on an ordinary call it asks none
#                                    of it: tests/rexx/ordinary_calls.rexx
#                                    run by Debian's regina under valgrind
#                                    makes as many heap allocations with
#                                    ten times as many calls
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/ZepokTesting.cmake)

set(script ${CMAKE_CURRENT_LIST_DIR}/heap-checks.cmake)
find_program(NM nm)
if(NOT NM)
  zepok_add_skipped_test(heap.no_allocation_imported "no nm (Debian: binutils)" heap)
else()
  add_test(NAME heap.no_allocation_imported
    COMMAND ${CMAKE_COMMAND} -DCHECK=imports -DNM=${NM} -DLIBRARY=$<TARGET_FILE:ZEPOK> -P ${script})
  set_tests_properties(heap.no_allocation_imported PROPERTIES LABELS heap TIMEOUT 30)
endif()

find_program(VALGRIND valgrind)
find_program(REGINA_EXECUTABLE regina)
if(NOT VALGRIND)
  zepok_add_skipped_test(heap.no_allocation_per_call "no valgrind (Debian: valgrind)" heap)
elseif(NOT REGINA_EXECUTABLE)
  zepok_add_skipped_test(heap.no_allocation_per_call "no regina on the PATH (Debian: regina-rexx)" heap)
else()
  # The library under test, not an installed copy: Regina searches the
  # folder of REGINA_ADDON_DIR first.
  add_test(NAME heap.no_allocation_per_call
    COMMAND ${CMAKE_COMMAND} -DCHECK=calls -DVALGRIND=${VALGRIND} -DREGINA=${REGINA_EXECUTABLE}
      -DPROGRAM=${PROJECT_SOURCE_DIR}/tests/rexx/ordinary_calls.rexx -DLOGS=${CMAKE_CURRENT_BINARY_DIR}/heap
      -P ${script})
  # The program asks functions.rexx for the functions that it must call.
  set_tests_properties(heap.no_allocation_per_call PROPERTIES LABELS heap TIMEOUT 300
    FIXTURES_REQUIRED zepok_model_cases
    ENVIRONMENT "REGINA_ADDON_DIR=$<TARGET_FILE_DIR:ZEPOK>;LD_LIBRARY_PATH=$<TARGET_FILE_DIR:ZEPOK>;REGINA_MACROS=${PROJECT_SOURCE_DIR}/tests/rexx;ZEPOK_FUNCTIONS=${ZEPOK_MODEL_FUNCTIONS}")
endif()
