# Moves the request that turns hyphenation off, which go-md2man writes
# before the title line (.TH), after it: .TH turns hyphenation on again,
# and the page would break names such as numand and RESULT at a hyphen
# that is not theirs.
#   cmake -DIN=page-from-go-md2man -DOUT=page -P this-file
file(READ ${IN} page)
if(NOT page MATCHES "^\\.nh\n(\\.TH [^\n]*\n)")
  message(FATAL_ERROR "${IN} does not begin with .nh and .TH, as go-md2man writes them")
endif()
string(LENGTH "${CMAKE_MATCH_0}" length)
string(SUBSTRING "${page}" ${length} -1 rest)
file(WRITE ${OUT} "${CMAKE_MATCH_1}.nh\n${rest}")
