# Fails unless groff renders the manual page as man does without a
# warning, with every warning turned on: the page is UTF-8, shown on a
# terminal of 80 columns in the C locale (groff's ascii device, where a
# character that has no ASCII form, such as a superscript, is a warning)
# and in a UTF-8 locale, and printed (ps). And unless every row of every
# table shows on one line of its own, in the C locale: go-md2man gives a
# cell too long for its column a block of its own, narrower than the room
# there is (a word or two a line), and one that is not the last of its row
# breaks the row in two.
# Run as: cmake -DPAGE=path -P this-file
find_program(GROFF groff)
if(NOT GROFF)
  message(FATAL_ERROR "groff not found (Debian: groff-base)")
endif()
foreach(device IN ITEMS ascii utf8 ps)
  # On a terminal, plain text: no bold, no underline.
  set(plain "")
  if(NOT device STREQUAL ps)
    set(plain -P-c -P-b -P-u)
  endif()
  execute_process(COMMAND ${GROFF} -K utf8 -man -t -ww -T${device} ${plain} ${PAGE}
    OUTPUT_VARIABLE shown ERROR_VARIABLE warnings RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff -T${device} on ${PAGE}:\n${warnings}")
  endif()
  if(device STREQUAL ascii)
    set(text "${shown}")
  endif()
endforeach()

# go-md2man boxes every table: rows between lines such as +----+----+.
string(REPLACE ";" "," text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(tables 0)
set(broken 0)
set(in_row FALSE)
set(row_lines 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^ *\\+[-+]+\\+ *$")
    if(NOT in_row)
      math(EXPR tables "${tables} + 1")
    elseif(row_lines GREATER 1)
      message(SEND_ERROR "a table row of ${PAGE} takes ${row_lines} lines in the C locale, ending:\n${previous}")
      set(broken 1)
    endif()
    set(in_row TRUE)
    set(row_lines 0)
  elseif(in_row AND line MATCHES "^ *\\|")
    math(EXPR row_lines "${row_lines} + 1")
    set(previous "${line}")
  else()
    set(in_row FALSE)
  endif()
endforeach()
if(tables EQUAL 0)
  message(FATAL_ERROR "no table found in ${PAGE} as the C locale shows it: this check proves nothing")
endif()
if(NOT broken)
  message(STATUS "${PAGE} renders without a warning, and each of its ${tables} tables a row a line")
endif()
