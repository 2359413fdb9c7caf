# SPDX-License-Identifier: MIT
# Fails unless each of the manual pages' translations (PO_FILES, with commas) translates every
# paragraph of the pages as they are now: po4a's template, made afresh from the pages, has no
# paragraph a .po file lacks, and msgfmt finds none untranslated or fuzzy. Run with cmake -P.
string(REPLACE "," ";" PO_FILES "${PO_FILES}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/po")
file(COPY ${PO_FILES} DESTINATION "${WORK_DIR}/po")
file(GLOB pages "${MAN_DIR}/*.1")
file(COPY ${pages} "${MAN_DIR}/po4a.cfg" DESTINATION "${WORK_DIR}")
execute_process(COMMAND "${PO4A}" --no-translations --no-backups "${WORK_DIR}/po4a.cfg"
  WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "po4a failed:\n${out}")
endif()
set(faults "")
foreach(po IN LISTS PO_FILES)
  get_filename_component(name "${po}" NAME)
  execute_process(COMMAND "${MSGFMT}" --check --statistics -o /dev/null "${WORK_DIR}/po/${name}"
    RESULT_VARIABLE status ERROR_VARIABLE statistics OUTPUT_QUIET)
  if(NOT status EQUAL 0 OR statistics MATCHES "untranslated|fuzzy")
    string(STRIP "${statistics}" statistics)
    string(APPEND faults "\n  ${name}: ${statistics}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Manual pages not wholly translated (po4a --no-translations "
                      "docs/man/po4a.cfg, then translate):${faults}")
endif()
