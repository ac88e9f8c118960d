# The Windows archive, rexx-zepok-VERSION-PLATFORM.zip, made and checked
# in the build tree BINARY (its name is CPack's, from CPackConfig.cmake):
#   cmake -DSTEP=make -DBINARY=tree -DUNPACKED=folder -P this-file
#       CPack makes it in the tree, and it is unpacked into the empty
#       folder UNPACKED, where the archive's one folder then lies
#   cmake -DSTEP=files -DBINARY=tree -DUNPACKED=folder -DEXAMPLES=folder
#         -DREADME=file -P this-file
#       it holds one folder of its own name, with exactly ZEPOK.dll,
#       README.txt, guide.md, LICENSE.txt and every program of EXAMPLES
#       in examples/; README.txt is README (the archive's own README), and
#       every text ends its lines in CR LF
#   cmake -DSTEP=install -DBINARY=tree -DUNPACKED=folder -DREGINA=folder
#         -DINSTALLED=folder -P this-file
#       as a user installs it: INSTALLED made anew with regina.exe and
#       regina.dll of the installed Regina for Windows REGINA, and the
#       archive's ZEPOK.dll copied beside them
#   cmake -DSTEP=compare [-DBINARY=tree -DUNPACKED=folder -DIN=folder]
#         "-DEXPECTED=command;..." "-DCOMMAND=command;..." -P this-file
#       COMMAND, run there (or here), must end with status 0 and print
#       what EXPECTED prints there, but for the CR of its line ends
if(UNPACKED)
  include(${BINARY}/CPackConfig.cmake)
  set(zip ${BINARY}/${CPACK_PACKAGE_FILE_NAME}.zip)
  set(folder ${UNPACKED}/${CPACK_PACKAGE_FILE_NAME})
endif()

if(STEP STREQUAL make)
  file(REMOVE ${zip})
  file(REMOVE_RECURSE ${UNPACKED})
  execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G ZIP --config ${BINARY}/CPackConfig.cmake
    WORKING_DIRECTORY ${BINARY} COMMAND_ERROR_IS_FATAL ANY)
  if(NOT EXISTS ${zip})
    message(FATAL_ERROR "cpack made no ${zip}")
  endif()
  file(MAKE_DIRECTORY ${UNPACKED})
  file(ARCHIVE_EXTRACT INPUT ${zip} DESTINATION ${UNPACKED})
  message(STATUS "${zip}, unpacked in ${UNPACKED}")

elseif(STEP STREQUAL files)
  file(GLOB programs RELATIVE ${EXAMPLES} ${EXAMPLES}/*.rexx)
  list(TRANSFORM programs PREPEND examples/)
  set(expected ZEPOK.dll README.txt guide.md LICENSE.txt ${programs})
  list(TRANSFORM expected PREPEND ${CPACK_PACKAGE_FILE_NAME}/)
  list(SORT expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]*[^/\n]\n" held "${listed}")
  list(TRANSFORM held STRIP)
  list(SORT held)
  if(NOT held STREQUAL expected)
    list(JOIN expected "\n  " expected)
    list(JOIN held "\n  " held)
    message(FATAL_ERROR "${zip} should hold\n  ${expected}\nbut holds\n  ${held}")
  endif()
  # The bytes of the texts, as hexadecimal pairs each followed by a blank,
  # so that a pair is found only in its place (file(READ) as text would
  # drop the CRs).
  set(faults "")
  file(READ ${README} readme HEX)
  file(READ ${folder}/README.txt held_readme HEX)
  string(REGEX REPLACE "(..)" "\\1 " readme "${readme}")
  string(REGEX REPLACE "(..)" "\\1 " held_readme "${held_readme}")
  string(REPLACE "0a " "0d 0a " readme "${readme}")
  if(NOT held_readme STREQUAL readme)
    list(APPEND faults "README.txt is not ${README} with CR LF line ends")
  endif()
  file(GLOB_RECURSE texts ${folder}/*.txt ${folder}/*.md ${folder}/*.rexx)
  foreach(text IN LISTS texts)
    file(READ ${text} content HEX)
    string(REGEX REPLACE "(..)" "\\1 " content "${content}")
    string(REPLACE "0d 0a " "" rest "${content}")
    if(rest MATCHES "0a ")
      file(RELATIVE_PATH name ${UNPACKED} ${text})
      list(APPEND faults "${name} has a line that ends in LF alone")
    endif()
  endforeach()
  if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}")
  endif()
  list(LENGTH held count)
  message(STATUS "${zip}: its ${count} files, as they should be")

elseif(STEP STREQUAL install)
  file(REMOVE_RECURSE ${INSTALLED})
  file(MAKE_DIRECTORY ${INSTALLED})
  file(COPY ${REGINA}/regina.exe ${REGINA}/regina.dll ${folder}/ZEPOK.dll DESTINATION ${INSTALLED})
  message(STATUS "${INSTALLED}: regina.exe and regina.dll of ${REGINA}, and ZEPOK.dll of ${zip}")

elseif(STEP STREQUAL compare)
  set(directory .)
  if(UNPACKED)
    set(directory ${folder}/${IN})
  endif()
  execute_process(COMMAND ${EXPECTED} WORKING_DIRECTORY ${directory}
    OUTPUT_VARIABLE expected COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${COMMAND} WORKING_DIRECTORY ${directory}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REPLACE "\r\n" "\n" output "${output}")
  if(NOT status EQUAL 0 OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
    list(JOIN COMMAND " " said)
    message(FATAL_ERROR "${said}\nended with status ${status}, and printed\n${output}${errors}"
      "where it should print\n${expected}")
  endif()
  message(STATUS "printed, as it should:\n${output}")

else()
  message(FATAL_ERROR "STEP is make, files, install or compare, not '${STEP}'")
endif()
