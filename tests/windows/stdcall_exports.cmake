# Fails unless every export of a Win32 DLL is a stdcall function of 20
# argument bytes, as a Windows interpreter calls an external function
# (five arguments, removed by the callee):
#   cmake -DDLL=path -DOBJDUMP=objdump -DNM=nm -P this-file
# The names come from the export table (objdump -p); nm names the symbol
# of each as the compiler decorated it, _NAME@20 for such a function. A
# function without APIENTRY keeps its plain cdecl name _NAME, and one of
# another argument size another @n.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} --defined-only ${DLL} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
set(symbols "\n${symbols}")

# The table's rows, "\t[   0] numor", up to the first empty line.
if(NOT table MATCHES "\n\\[Ordinal/Name Pointer\\] Table\n(([ \t]+\\[ *[0-9]+\\] [^\n]+\n)*)")
  message(FATAL_ERROR "${DLL} has no export table of names (objdump -p)")
endif()
string(REGEX MATCHALL "[^ \t\n]+\n" exported "${CMAKE_MATCH_1}")
list(TRANSFORM exported STRIP)
if(NOT exported)
  message(FATAL_ERROR "${DLL} exports no function")
endif()

set(others "")
foreach(name IN LISTS exported)
  if(NOT symbols MATCHES "\n[0-9a-f]+ T _${name}@20\n")
    string(REGEX MATCH "\n[0-9a-f]+ [A-Za-z] _${name}(@[0-9]+)?\n" symbol "${symbols}")
    string(STRIP "${symbol}" symbol)
    if(NOT symbol)
      set(symbol "no symbol _${name}")
    endif()
    list(APPEND others "${name} (${symbol})")
  endif()
endforeach()
if(others)
  list(JOIN others ", " others)
  message(FATAL_ERROR "not a stdcall function of 20 argument bytes: ${others}")
endif()
list(LENGTH exported count)
message(STATUS "${count} exports of ${DLL}, each a stdcall function of 20 argument bytes")
