# The static suite's checks (the static preset, ZEPOK_STATIC_CHECKS), as
# tests labelled "static": clang-tidy with the top-level .clang-tidy on
# every source of the project that this build compiles, one test per file,
# and cppcheck on the package. Any finding fails. The build itself is the
# other half: clang with warnings as errors, tests and fuzz targets
# included.
#
# The sources are CMake's own: the SOURCES of every target that this tree
# builds, those of the project and not generated into the tree. clang-tidy
# takes each one's flags from compile_commands.json, and the test
# static.sources checks that the two agree, so that no file that the build
# compiles escapes clang-tidy unseen.
#
# Included at the end of the top-level CMakeLists.txt, when every target
# is known.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/ZepokTesting.cmake)

if(NOT CMAKE_EXPORT_COMPILE_COMMANDS)
  message(FATAL_ERROR "ZEPOK_STATIC_CHECKS needs CMAKE_EXPORT_COMPILE_COMMANDS=ON: clang-tidy reads the flags there")
endif()

# The project's sources of the targets of DIRECTORY and every directory
# below it, appended to the variable named OUT.
function(zepok_compiled_sources directory out)
  set(found ${${out}})
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      # $<TARGET_OBJECTS:...> and the like: another target's, found there.
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE generated)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE ours)
      if(ours AND NOT generated)
        list(APPEND found ${path})
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zepok_compiled_sources(${subdirectory} found)
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(zepok_static_sources "")
zepok_compiled_sources(${PROJECT_SOURCE_DIR} zepok_static_sources)
list(REMOVE_DUPLICATES zepok_static_sources)
list(SORT zepok_static_sources)

add_test(NAME static.sources
  COMMAND ${CMAKE_COMMAND} -DCOMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json
    "-DSOURCES=${zepok_static_sources}" -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
    -P ${CMAKE_CURRENT_LIST_DIR}/static-sources.cmake)
set_tests_properties(static.sources PROPERTIES LABELS static TIMEOUT 30)

find_program(CLANG_TIDY clang-tidy)
if(NOT CLANG_TIDY)
  zepok_add_skipped_test(static.clang-tidy "no clang-tidy (Debian: clang-tidy)" static)
else()
  # clang-tidy finds .clang-tidy above each file: the top-level one.
  foreach(source IN LISTS zepok_static_sources)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    add_test(NAME static.clang-tidy.${name} COMMAND ${CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet ${source})
    set_tests_properties(static.clang-tidy.${name} PROPERTIES LABELS static)
  endforeach()
endif()

find_program(CPPCHECK cppcheck)
if(NOT CPPCHECK)
  zepok_add_skipped_test(static.cppcheck "no cppcheck (Debian: cppcheck)" static)
else()
  add_test(NAME static.cppcheck
    COMMAND ${CPPCHECK} --std=c++20 --language=c++ --enable=warning,style,performance,portability
      --error-exitcode=1 --inline-suppr --suppressions-list=${CMAKE_CURRENT_LIST_DIR}/cppcheck-suppressions.txt
      -I include -q src/
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(static.cppcheck PROPERTIES LABELS static)
endif()
