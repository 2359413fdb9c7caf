# SPDX-License-Identifier: MIT
# Installs the build into a fresh temporary prefix and validates what a desktop needs of it:
# the programs, the launcher entry, the icon and the AppStream metadata.
string(RANDOM LENGTH 8 suffix)
set(prefix "${BUILD_DIR}/install-test-${suffix}")
file(REMOVE_RECURSE "${prefix}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(status)
  message(FATAL_ERROR "install failed: ${status}")
endif()

foreach(file IN ITEMS
    bin/veltaro
    bin/veltaro-lengths
    bin/veltaro-render
    bin/veltaro-measure
    share/applications/${APP_ID}.desktop
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/veltaro.1.gz
    share/man/de/man1/veltaro.1.gz
    share/man/ar/man1/veltaro-measure.1.gz)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

function(validate)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
  message(STATUS "${ARGN}: ok ${out}")
endfunction()

validate("${prefix}/bin/veltaro-lengths" --count 1)
validate(desktop-file-validate "${prefix}/share/applications/${APP_ID}.desktop")
validate(appstreamcli validate --no-net --pedantic "${prefix}/share/metainfo/${APP_ID}.metainfo.xml")

file(REMOVE_RECURSE "${prefix}")
