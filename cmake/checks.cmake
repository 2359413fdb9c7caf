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
