# What the guide says that a program will see, read from the guide's own
# words by the tests that check it: RxFuncAdd's codes and what each means,
# which functions give the error value for an overflowing argument, the
# exit status of each untrapped error, and the error messages that it
# shows. Each test brings about the situation that the guide describes and
# compares what the interpreter does with what the guide says, so that a
# changed number, two meanings swapped or a wrong message fails. Where the
# guide no longer says a thing in the words read here, configuring stops
# and says so. Included by doc/CMakeLists.txt, with guide (the guide's
# path) and snippets (the folder of its programs, snippets.pl's) set.

file(READ ${guide} guide_text)
# Prose, its lines joined: a sentence may break anywhere.
string(REGEX REPLACE "[ \n]+" " " guide_words "${guide_text}")
set(claims ${CMAKE_CURRENT_BINARY_DIR}/claims)
file(REMOVE_RECURSE ${claims})

# ---- RxFuncAdd's codes -------------------------------------------------

# The guide's list of codes that follows the words INTRO, "- CODE: MEANING"
# an item, in OUT as CODE=MEANING: the meaning on one line, without the ;
# or . that ends it (a ; inside it made a ,).
function(claim_codes intro out)
  string(FIND "${guide_text}" "${intro}\n\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${guide} no longer lists RxFuncAdd's codes after \"${intro}\"")
  endif()
  string(LENGTH "${intro}\n\n" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${guide_text}" ${at} -1 rest)
  string(REGEX MATCH "^(- [^\n]*\n(  [^\n]*\n)*)+" list "${rest}")
  string(REPLACE ";" "," list "${list}")
  string(REPLACE "\n  " " " list "${list}")
  string(REGEX MATCHALL "- [0-9]+: [^\n]*" items "${list}")
  list(TRANSFORM items REPLACE "^- ([0-9]+): (.*[^,.])[,.]?$" "\\1=\\2")
  if(NOT items)
    message(FATAL_ERROR "${guide}: no code in the list after \"${intro}\"")
  endif()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

# The code of ITEMS whose meaning MEANING (a regular expression) matches,
# in OUT; exactly one must.
function(claim_code items meaning out)
  set(codes "")
  foreach(item IN LISTS items)
    string(REGEX MATCH "^([0-9]+)=(.*)$" item "${item}")
    set(code ${CMAKE_MATCH_1})
    set(said "${CMAKE_MATCH_2}")
    if(said MATCHES "${meaning}")
      list(APPEND codes ${code})
    endif()
  endforeach()
  list(LENGTH codes count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${guide}: not one of RxFuncAdd's codes means \"${meaning}\" (codes: ${codes})")
  endif()
  set(${out} ${codes} PARENT_SCOPE)
endfunction()

claim_codes("codes in Regina:" regina_codes)
claim_codes("In ooRexx, which has no other codes (see \"RxFuncAdd in ooRexx\"):" oorexx_codes)
# Each situation BEFORE|CALL|REGINA|OOREXX: the program's lines BEFORE,
# then CALL, whose code is the one that means REGINA in the guide's list
# for Regina and OOREXX in that for ooRexx. The program prints each call
# and its code.
set(situations
  "|RxFuncAdd('numinit', 'ZEPOK', 'numinit')|^registered$|^the function can be called$"
  "call numinit|RxFuncAdd('numadd', 'ZEPOK', 'numadd')|registered already|^the function can be called$"
  "|RxFuncAdd('nosuch', 'NOSUCHLIB', 'nosuch')|^the library was not found|the library was not found"
  "|RxFuncAdd('numfoo', 'ZEPOK', 'numfoo')|^the library has no function of that name|has no function of the name that the first argument gives")
# and the one of Debian's rexx, which cannot load a library at all: its
# program writes the call and its code to standard error and ends with
# status 1, as a program does that cannot load the package.
set(no_loading "RxFuncAdd('numinit', 'ZEPOK', 'numinit')|cannot load external functions")

set(program "options noext_commands_as_funcs\n")
set(regina_produced "")
set(oorexx_produced "")
set(regina_printed "")
set(oorexx_printed "")
foreach(situation IN LISTS situations)
  string(REPLACE "|" ";" situation "${situation}")
  list(POP_FRONT situation before call regina oorexx)
  if(before)
    string(APPEND program "${before}\n")
  endif()
  string(APPEND program "say \"${call}\" ${call}\n")
  foreach(kind IN ITEMS regina oorexx)
    claim_code("${${kind}_codes}" "${${kind}}" code)
    string(APPEND ${kind}_printed "${call} ${code}\n")
    list(APPEND ${kind}_produced ${code})
  endforeach()
endforeach()
string(REPLACE "|" ";" no_loading "${no_loading}")
list(POP_FRONT no_loading call meaning)
claim_code("${regina_codes}" "${meaning}" code)
list(APPEND regina_produced ${code})
set(no_loading_printed "${call} ${code}")
foreach(kind IN ITEMS regina oorexx)
  foreach(item IN LISTS ${kind}_codes)
    string(REGEX MATCH "^[0-9]+" code "${item}")
    if(NOT code IN_LIST ${kind}_produced)
      message(FATAL_ERROR "${guide} gives RxFuncAdd's code ${code} (${kind}), whose situation no case here brings about")
    endif()
  endforeach()
endforeach()
file(WRITE ${claims}/rxfuncadd_codes.rexx "${program}")
zepok_add_rexx_output_test(doc.rxfuncadd_codes "${regina_printed}" ${claims}/rxfuncadd_codes.rexx)
zepok_exact_pattern("${oorexx_printed}" pattern)
zepok_rexx_test_expect_under(oorexx doc.rxfuncadd_codes "${pattern}")
file(WRITE ${claims}/rxfuncadd_code_no_loading.rexx
  "call lineout 'stderr', \"${call}\" ${call}\nexit 1\n")
zepok_add_debian_rexx_test(doc.rxfuncadd_codes "${no_loading_printed}" ${claims}/rxfuncadd_code_no_loading.rexx)

# ---- The error value ---------------------------------------------------

# "The error value. Where an argument overflows, NAMES return the error
# value 4294967295: ... NAMES compute with 4294967295 in the overflowing
# argument's place": each function named there, called with an
# overflowing first argument, gives the error value, or what it gives for
# 4294967295 (claims/error_value.cases, run as the case files are); and
# the test doc.error_value_named holds the names to the two-operand
# functions of the tests' model (doc/CMakeLists.txt).
if(NOT guide_words MATCHES "\\*\\*The error value\\.\\*\\* Where an argument overflows, ([^:.]*) return the error value 4294967295: [^.]*\\. ([^:.]*) compute with 4294967295 in the overflowing argument's place")
  message(FATAL_ERROR "${guide} no longer says, under \"The error value\", which functions return it where an argument overflows and which compute with 4294967295, as this test reads it")
endif()
set(error_value_groups "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
set(error_value_cases "# What the guide's paragraph \"The error value\" says of each function that it names.\n")
foreach(group IN ITEMS 1 2)
  math(EXPR index "${group} - 1")
  list(GET error_value_groups ${index} names)
  string(REGEX MATCHALL "`[a-z0-9]+`" names "${names}")
  foreach(name IN LISTS names)
    string(REPLACE "`" "" name "${name}")
    if(group EQUAL 1)
      string(APPEND error_value_cases "${name}('4294967296', 2) => 4294967295\n")
    else()
      string(APPEND error_value_cases "${name}('4294967296', 2) => ${name}(4294967295, 2)\n")
    endif()
  endforeach()
endforeach()
file(WRITE ${claims}/error_value.cases "${error_value_cases}")
zepok_add_rexx_test(doc.error_value ${PROJECT_SOURCE_DIR}/tests/rexx/run_cases.rexx ${claims}/error_value.cases)

# ---- Untrapped errors --------------------------------------------------

# "An untrapped error N ends the program with exit status S", in Regina and
# in ooRexx alike: each case ERROR|LINES, the lines run after the guide's
# synopsis, which load the package (error 43 of a name that no package has:
# in ooRexx numdrop leaves the package's functions known).
file(READ ${snippets}/guide.synopsis.rexx synopsis)
set(untrapped_cases "40|say numsub(5)" "43|say numfoo(2, 3)")
# ooRexx stops a program whose directive it cannot serve, before the
# program has written anything: each case NAME|ERROR|PROGRAM, with its
# subcode and exit status read from the guide's list of them in "In Open
# Object Rexx", an item "- error N.M, exit status S: ..." each.
set(directive_cases
  "requires_wrong_case|98|say numadd(2, 3)\n::requires 'zepok' LIBRARY"
  "routine_not_in_package|90|say add32(1, 2)\n::routine add32 external \"LIBRARY ZEPOK numfoo\""
  "requires_first|99|::requires 'ZEPOK' LIBRARY\nsay numadd(2, 3)")
# And where the section shows the message of ooRexx's error N.M, in the
# words "error N.M, `MESSAGE`" (in Regina error 40 names no function),
# ooRexx's stderr has that line: "Error N.M:", blanks, MESSAGE, and maybe
# a period.
if(NOT guide_text MATCHES "\n## In Open Object Rexx\n(.*)$")
  message(FATAL_ERROR "${guide} has no section \"In Open Object Rexx\"")
endif()
string(REGEX REPLACE "\n## .*$" "" oorexx_section "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \n]+" " " oorexx_words "${oorexx_section}")
string(REGEX MATCHALL "error [0-9]+\\.[0-9]+, `[^`]*`" oorexx_messages "${oorexx_words}")

# The exit status that the guide gives an untrapped ERROR, in OUT.
function(claim_status error out)
  if(NOT guide_words MATCHES "[Uu]ntrapped error ${error} ends the program with exit status ([0-9]+)")
    message(FATAL_ERROR "${guide} no longer says \"untrapped error ${error} ends the program with exit status\"")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
string(REGEX MATCHALL "[Uu]ntrapped error [0-9]+ ends the program with exit status" said "${guide_words}")
list(TRANSFORM said REPLACE "^[Uu]ntrapped error ([0-9]+) .*$" "\\1")
set(cased "")
foreach(case IN LISTS untrapped_cases)
  string(REGEX MATCH "^[0-9]+" error "${case}")
  list(APPEND cased ${error})
endforeach()
foreach(error IN LISTS said)
  if(NOT error IN_LIST cased)
    message(FATAL_ERROR "${guide} gives the exit status of an untrapped error ${error}, which no case here raises")
  endif()
endforeach()

# In OUT the pattern of a program's streams that end with ERROR untrapped,
# exit status STATUS, and with the lines of PATTERNS (each a pattern of a
# line of standard error, in that order) among its messages.
function(claim_stopped error status out)
  set(pattern "^(stderr: [^\n]*\n)*stderr: Error ${error} running [^\n]*\n")
  foreach(line IN LISTS ARGN)
    string(APPEND pattern "(stderr: [^\n]*\n)*stderr: ${line}\n")
  endforeach()
  set(${out} "${pattern}(stderr: [^\n]*\n)*exit status ${status}\n$" PARENT_SCOPE)
endfunction()

# The line of the message of ooRexx's error ERROR that the guide shows, if
# it shows one, as a pattern in OUT; SUBCODE, if given, the error's subcode.
function(claim_oorexx_message error subcode out)
  set(lines "")
  foreach(shown IN LISTS oorexx_messages)
    if(shown MATCHES "^error ${error}\\.([0-9]+), `([^`]*)`$")
      if(subcode AND NOT CMAKE_MATCH_1 STREQUAL subcode)
        message(FATAL_ERROR "${guide}: ooRexx's error ${error} is ${error}.${subcode} and ${error}.${CMAKE_MATCH_1}")
      endif()
      set(subcode ${CMAKE_MATCH_1})
      zepok_pattern_of("${CMAKE_MATCH_2}" text)
      set(lines "Error ${error}\\.${subcode}: +${text}\\.?")
    endif()
  endforeach()
  if(NOT lines AND subcode)
    set(lines "Error ${error}\\.${subcode}:")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
set(messages_cased "")

foreach(case IN LISTS untrapped_cases)
  string(REPLACE "|" ";" case "${case}")
  list(POP_FRONT case error lines)
  claim_status(${error} status)
  set(program ${claims}/untrapped_error_${error}.rexx)
  file(WRITE ${program} "${synopsis}${lines}\nsay 'not stopped'\n")
  zepok_add_rexx_streams_test(doc.untrapped_error_${error} "" ${program})
  claim_stopped(${error} ${status} pattern)
  zepok_rexx_test_properties(doc.untrapped_error_${error} PASS_REGULAR_EXPRESSION "${pattern}")
  claim_oorexx_message(${error} "" message)
  if(message)
    claim_stopped(${error} ${status} pattern "${message}")
    zepok_rexx_test_expect_under(oorexx doc.untrapped_error_${error} "${pattern}")
    list(APPEND messages_cased ${error})
  endif()
endforeach()

foreach(case IN LISTS directive_cases)
  string(REPLACE "|" ";" case "${case}")
  list(POP_FRONT case name error lines)
  if(NOT oorexx_words MATCHES "- error ${error}\\.([0-9]+)(, `[^`]*`)?, exit status ([0-9]+): ")
    message(FATAL_ERROR "${guide} no longer lists \"error ${error}.N, exit status S\" in \"In Open Object Rexx\"")
  endif()
  set(subcode ${CMAKE_MATCH_1})
  set(status ${CMAKE_MATCH_3})
  claim_oorexx_message(${error} ${subcode} message)
  list(APPEND messages_cased ${error})
  set(program ${claims}/${name}.rexx)
  file(WRITE ${program} "${lines}\n")
  zepok_rexx_test_only_under(oorexx doc.untrapped_${name})
  zepok_add_rexx_streams_test(doc.untrapped_${name} "" ${program})
  claim_stopped(${error} ${status} pattern "${message}")
  zepok_rexx_test_properties(doc.untrapped_${name} PASS_REGULAR_EXPRESSION "${pattern}")
endforeach()
string(REGEX MATCHALL "- error [0-9]+\\.[0-9]+(, `[^`]*`)?, exit status" listed "${oorexx_words}")
list(TRANSFORM listed REPLACE "^- error ([0-9]+)\\..*$" "\\1")
foreach(error IN LISTS listed oorexx_messages)
  string(REGEX REPLACE "^error ([0-9]+)\\..*$" "\\1" error "${error}")
  if(NOT error IN_LIST messages_cased)
    message(FATAL_ERROR "${guide} shows what ooRexx's error ${error} says or ends with, which no case here raises")
  endif()
endforeach()

# ---- Regina's error messages -------------------------------------------

# Every message of Regina that the guide shows, in a block of two lines:
# the line and clause that Regina names ("     6 +++ say numsub(y)") and
# the message ("Error 40 running "/home/me/sums.rexx", line 6: ..."). The
# test runs a program whose line L is that clause, after lines that load
# the package, and compares the two lines, the program's path aside (the
# exit status of an untrapped error is the tests' above).
string(REGEX MATCHALL "\n```\n +[0-9]+ \\+\\+\\+ [^\n]*\nError [0-9]+ running \"[^\"\n]*\", line [0-9]+: [^\n]*\n```\n"
  blocks "${guide_text}")
if(NOT blocks)
  message(FATAL_ERROR "${guide} no longer shows a message of Regina's as this test reads it")
endif()
set(named "")
set(loading "options noext_commands_as_funcs\ncall RxFuncAdd 'numinit', 'ZEPOK', 'numinit'\ncall numinit\n")
foreach(block IN LISTS blocks)
  string(REGEX MATCH "\n( +([0-9]+) \\+\\+\\+ ([^\n]*))\nError ([0-9]+) running \"[^\"\n]*\"(, line ([0-9]+): [^\n]*)\n"
    block "${block}")
  set(shown "${CMAKE_MATCH_1}")
  set(line ${CMAKE_MATCH_2})
  set(clause "${CMAKE_MATCH_3}")
  set(error ${CMAKE_MATCH_4})
  set(rest "${CMAKE_MATCH_5}")
  if(line LESS 4)
    message(FATAL_ERROR "${guide}: Regina's message names line ${line}; this test puts the clause after "
      "three lines of its own")
  endif()
  set(name doc.error_message_${error})
  if(name IN_LIST named)
    message(FATAL_ERROR "${guide} shows two messages of error ${error}; this test names them by the error")
  endif()
  list(APPEND named ${name})
  math(EXPR blank "${line} - 4")
  string(REPEAT "\n" ${blank} blanks)
  set(program ${claims}/error_message_${error}.rexx)
  file(WRITE ${program} "${loading}${blanks}${clause}\nsay 'not stopped'\n")
  zepok_exact_pattern("stderr: ${shown}\nstderr: Error ${error} running \"@PATH@\"${rest}\nexit status @STATUS@\n"
    pattern)
  string(REPLACE "@PATH@" "[^\"\n]+" pattern "${pattern}")
  string(REPLACE "@STATUS@" "[0-9]+" pattern "${pattern}")
  zepok_rexx_test_only_under(regina ${name})
  zepok_add_rexx_streams_test(${name} "" ${program})
  zepok_rexx_test_properties(${name} PASS_REGULAR_EXPRESSION "${pattern}")
endforeach()

# The text of each error that the guide names in the words 'error N,
# "TEXT"' is Regina's, errortext(N): the program prints each error's text.
string(REGEX MATCHALL "error [0-9]+, \"[^\"]*\"" named "${guide_words}")
list(REMOVE_DUPLICATES named)
if(NOT named)
  message(FATAL_ERROR "${guide} names no error with its text, as this test reads it")
endif()
set(program "")
set(printed "")
foreach(error IN LISTS named)
  string(REGEX MATCH "^error ([0-9]+), \"([^\"]*)\"$" error "${error}")
  string(APPEND program "say ${CMAKE_MATCH_1} errortext(${CMAKE_MATCH_1})\n")
  string(APPEND printed "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}\n")
endforeach()
file(WRITE ${claims}/error_texts.rexx "${program}")
zepok_rexx_test_only_under(regina doc.error_texts)
zepok_add_rexx_output_test(doc.error_texts "${printed}" ${claims}/error_texts.rexx)

# The message of a program that Regina does not find, in the words 'the
# command ends with "MESSAGE"': Regina given a path where there is no
# program says it, whoever runs it.
if(NOT guide_words MATCHES "the command ends with \"(Error [0-9.]+: [^\"]*)\"")
  message(FATAL_ERROR "${guide} no longer says what Regina says of a program that it does not find")
endif()
zepok_pattern_of("${CMAKE_MATCH_1}" line)
zepok_rexx_test_only_under(regina doc.program_not_found)
zepok_add_rexx_streams_test(doc.program_not_found "" ${claims}/no_such_program.rexx)
zepok_rexx_test_properties(doc.program_not_found PASS_REGULAR_EXPRESSION
  "^(stderr: [^\n]*\n)*stderr: ${line}\n(stderr: [^\n]*\n)*exit status [0-9]+\n$")

# Regina's numdrop forgets every function, numinit too; ooRexx's keeps
# them, and the guide's example of it prints there what the guide says
# after it: "the same lines print `LINE` and `LINE`".
if(NOT guide_words MATCHES "In ooRexx `numdrop` leaves every function known [^.]*, and the same lines print `([^`]*)` and `([^`]*)`\\.")
  message(FATAL_ERROR "${guide} no longer says what its numdrop example prints in ooRexx, as this test reads it")
endif()
zepok_exact_pattern("${CMAKE_MATCH_1}\n${CMAKE_MATCH_2}\n" pattern)
zepok_rexx_test_expect_under(oorexx doc.guide.loading-the-package.3 "${pattern}")

# ---- What tells the interpreters and the systems apart -----------------

# What each Regina says to `parse version`: the row's Regina says one of
# the answers that the guide quotes in "`parse version` tells them apart:
# ... `ANSWER` ...".
if(NOT guide_words MATCHES "`parse version` tells them apart: ([^.]*(\\.[0-9][^.]*)*)\\.")
  message(FATAL_ERROR "${guide} no longer says what each Regina says to parse version, as this test reads it")
endif()
string(REGEX MATCHALL "`REXX-Regina_[^`]*`" answers "${CMAKE_MATCH_1}")
if(NOT answers)
  message(FATAL_ERROR "${guide} quotes no answer to parse version")
endif()
set(alternatives "")
foreach(answer IN LISTS answers)
  string(REPLACE "`" "" answer "${answer}")
  zepok_pattern_of("${answer}" pattern)
  list(APPEND alternatives "${pattern}")
endforeach()
list(JOIN alternatives "|" alternatives)
file(WRITE ${claims}/parse_version.rexx "parse version answer\nsay answer\n")
zepok_rexx_test_only_under(regina doc.parse_version)
zepok_add_rexx_test(doc.parse_version ${claims}/parse_version.rexx)
zepok_rexx_test_properties(doc.parse_version PASS_REGULAR_EXPRESSION "^(${alternatives})\n$")

# The bytes of an argument: an e with an acute accent is the bytes that
# the guide gives, in the words "is `'HEX'x` on Windows and `'HEX'x` on
# Linux", for this tree's system.
if(NOT guide_words MATCHES "An e with an acute accent, given on the command line, is `'([0-9A-F]+)'x` on Windows and `'([0-9A-F]+)'x` on Linux")
  message(FATAL_ERROR "${guide} no longer says what bytes an argument is, as this test reads it")
endif()
set(bytes ${CMAKE_MATCH_2})
if(WIN32)
  set(bytes ${CMAKE_MATCH_1})
endif()
file(WRITE ${claims}/argument_bytes.rexx "say c2x(arg(1))\n")
string(ASCII 195 169 e_acute)
zepok_add_rexx_output_test(doc.argument_bytes "${bytes}\n" ${claims}/argument_bytes.rexx "${e_acute}")
