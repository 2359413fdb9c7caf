# SPDX-License-Identifier: MIT
# Helpers for the checks each library folder carries.

# A test that passes only when `source`, built with `library`'s settings, fails to compile
# because `missing` is not on the include path: the layering is kept by the build.
function(veltaro_layering_probe test library source missing)
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_library(${test}-probe OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${test}-probe PRIVATE ${library})
  add_test(NAME ${test}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${test}-probe)
  # g++ and clang++ word the missing header differently. Probes build in the build tree, so they
  # run one at a time, never beside each other.
  set_tests_properties(${test} PROPERTIES
    PASS_REGULAR_EXPRESSION "${missing}: No such file or directory|'${missing}' file not found"
    RESOURCE_LOCK build-tree)
endfunction()

# A libFuzzer target, built only in the fuzz preset.
function(veltaro_fuzzer target library source)
  if(VELTARO_FUZZ)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${library})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()

# The root of Qt's headers, where each module has its folder (QtCore, QtGui, ...).
get_target_property(qt_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
foreach(dir IN LISTS qt_core_includes)
  if(dir MATCHES "^(.*)/QtCore$")
    set(VELTARO_QT_ROOT "${CMAKE_MATCH_1}")
  endif()
endforeach()

# A test that fails when one of the sources (by default every source of this folder, tests aside)
# includes a header of a Qt module not in `allowed` (a list, or "" for none), by any spelling.
function(veltaro_qt_include_check test allowed)
  if(NOT BUILD_TESTING)
    return()
  endif()
  set(sources ${ARGN})
  if(NOT sources)
    file(GLOB sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp *.h)
  endif()
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  # Lists cross the command line with commas.
  string(REPLACE ";" "," allowed "${allowed}")
  string(REPLACE ";" "," sources "${sources}")
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} "-DQT_ROOT=${VELTARO_QT_ROOT}"
    "-DALLOWED=${allowed}" "-DSOURCES=${sources}"
    -P ${PROJECT_SOURCE_DIR}/cmake/qt_include_check.cmake)
endfunction()

# A test that fails when the program or test `target` needs a shared library matching `pattern`:
# the boundary holds for what is linked, not only for what is included.
function(veltaro_needs_no_library test target pattern)
  if(BUILD_TESTING)
    add_test(NAME ${test}
      COMMAND sh -c "! readelf -d \"$1\" | grep -E \"NEEDED.*($2)\"" sh $<TARGET_FILE:${target}>
              "${pattern}")
  endif()
endfunction()

# Every test of this folder gets a time limit, so that a hang fails the suite instead of stalling
# it: the test's own TIMEOUT where it sets one (about five times what it takes here), 60 s for the
# rest (each takes under 5 s here), and four times either under the sanitizers. Called last in
# each folder that adds tests.
function(veltaro_time_limits)
  if(NOT BUILD_TESTING)
    return()
  endif()
  set(factor 1)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(factor 4)
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
      set(limit 60)
    endif()
    math(EXPR limit "${limit} * ${factor}")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
  endforeach()
endfunction()
