# SPDX-License-Identifier: MIT
# Fails when one of SOURCES includes a header of a Qt module not in ALLOWED (a ;-list such as
# "QtCore;QtGui", or empty for none), however the include is spelled: <QWidget>,
# <QtWidgets/QWidget>, <QtWidgets> and <QtWidgets/qwidget.h> are all found in QtWidgets.
# Run with cmake -P; the lists come with commas.
cmake_policy(SET CMP0057 NEW)
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
string(REPLACE "," ";" SOURCES "${SOURCES}")
file(GLOB modules RELATIVE "${QT_ROOT}" "${QT_ROOT}/Qt*")
set(found "")
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    get_filename_component(source_dir "${source}" DIRECTORY)
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
      # A quoted header beside the source is the one the compiler takes, whatever Qt has of
      # that name (Qt Designer's container.h).
      if(line MATCHES "include[ \t]*\"" AND EXISTS "${source_dir}/${header}")
        continue()
      endif()
      foreach(module IN LISTS modules)
        if(header MATCHES "^${module}(/|$)" OR EXISTS "${QT_ROOT}/${module}/${header}")
          if(NOT module IN_LIST ALLOWED)
            string(APPEND found "\n  ${source}: ${header} (${module})")
          endif()
        endif()
      endforeach()
    endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Qt headers outside ${ALLOWED}:${found}")
endif()
