# Writes OUT, a module definition that names each export of DEF as the
# DLL's own symbol table spells it: RexxStart@36 on Win32 (stdcall), the
# plain name on Win64.
#   cmake -DNM=nm -DDLL=regina.dll -DDEF=regina.def -DOUT=decorated.def -P decorated-def.cmake
execute_process(COMMAND ${NM} --defined-only ${DLL} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${DEF} lines)
set(text "LIBRARY regina.dll\nEXPORTS\n")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  if(symbols MATCHES " T _?(${name}@[0-9]+)\n")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  elseif(symbols MATCHES " T (${name})\n")
    string(APPEND text "    ${name}\n")
  else()
    message(FATAL_ERROR "${DLL} has no symbol for its export ${name}")
  endif()
endforeach()
file(WRITE ${OUT} "${text}")
