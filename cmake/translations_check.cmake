# SPDX-License-Identifier: MIT
# Fails when a text a person reads has no translation in one of TS_FILES: lupdate, run on copies
# of them in WORK_DIR over the sources listed in SOURCE_LIST, leaves no entry unfinished. A text
# added or changed in the sources and not yet translated is one. OPTIONS go to lupdate as well
# (-pluralonly, for English). Run with cmake -P; the list of .ts files comes with commas.
string(REPLACE "," ";" TS_FILES "${TS_FILES}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
  list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete ${OPTIONS} "@${SOURCE_LIST}"
                        -ts ${copies}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()
set(unfinished "")
foreach(copy IN LISTS copies)
  file(READ "${copy}" ts)
  # Each message on one line, so that its source and its state are seen together.
  string(REPLACE "\n" " " ts "${ts}")
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[^/][^>]*>[^<]*</[^>]+>[^<]*)*<translation type=\"unfinished\""
         found "${ts}")
  foreach(message IN LISTS found)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
    get_filename_component(name "${copy}" NAME)
    string(SUBSTRING "${source}" 0 70 source)
    string(APPEND unfinished "\n  ${name}: ${source}")
  endforeach()
endforeach()
if(unfinished)
  message(FATAL_ERROR "Texts without a translation (cmake --build --target update_translations, "
                      "then translate them):${unfinished}")
endif()
