# Fails unless groff renders the manual page without a warning, on its
# default device and for a terminal, with every warning turned on.
# Run as: cmake -DPAGE=path -P this-file
find_program(GROFF groff)
if(NOT GROFF)
  message(FATAL_ERROR "groff not found (Debian: groff-base)")
endif()
foreach(device IN ITEMS ps utf8)
  execute_process(COMMAND ${GROFF} -man -t -ww -z -T${device} ${PAGE}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "groff -T${device} on ${PAGE}:\n${output}")
  endif()
endforeach()
message(STATUS "${PAGE} renders without a warning")
