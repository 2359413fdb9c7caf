# SPDX-License-Identifier: MIT
# Fails unless every C++ source file under SOURCE_DIR's program folders opens with the project's
# licence line.
file(GLOB_RECURSE files
  ${SOURCE_DIR}/model/*.cpp ${SOURCE_DIR}/model/*.h ${SOURCE_DIR}/scene/*.cpp ${SOURCE_DIR}/scene/*.h
  ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/cli/*.h
  ${SOURCE_DIR}/video/*.cpp ${SOURCE_DIR}/video/*.h
  ${SOURCE_DIR}/assets/*.h ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
if(NOT files)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()
foreach(file IN LISTS files)
  file(STRINGS "${file}" first LIMIT_COUNT 1)
  if(NOT first STREQUAL "// SPDX-License-Identifier: MIT")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "these files do not open with '// SPDX-License-Identifier: MIT':\n  ${shown}")
endif()
