# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes a header of a floor above it:
#   data/ and drill/ include no Qt header and nothing of the toolkit, the
#   history, the editing or the windows;
#   editing/ includes the standard library, data/ and itself, nothing else;
#   history/ includes no Qt header and nothing of the toolkit, the editing or
#   the windows;
#   toolkit/ includes no window's header;
#   the results window, the editor, the About box and the progress window
#   include nothing of main/.
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(windows "main|results|editor|about|progress")
set(qt_or_above "^#include <Q|^#include \"(toolkit|history|editing|${windows}|check)/")
set(history_above "^#include <Q|^#include \"(toolkit|editing|${windows}|check)/")
set(window "^#include \"(${windows})/")
set(main_window "^#include \"main/")

set(forbidden_rules
  "data|${qt_or_above}"
  "drill|${qt_or_above}"
  "history|${history_above}"
  "toolkit|${window}"
  "results|${main_window}"
  "editor|${main_window}"
  "about|${main_window}"
  "progress|${main_window}"
)

# Floors whose every include matches: a standard header, one of data/ or one
# of the folder's own.
set(only_rules
  "editing|^#include (<[a-z_]+>|\"(data/|editing/)?[a-z0-9_]+\\.h\")"
)

set(broken "")
foreach(kind IN ITEMS forbidden only)
  foreach(rule IN LISTS ${kind}_rules)
    string(FIND "${rule}" "|" bar)
    string(SUBSTRING "${rule}" 0 ${bar} folder)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${rule}" ${after} -1 pattern)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
      file(STRINGS "${source}" includes REGEX "^#include ")
      foreach(line IN LISTS includes)
        if(line MATCHES "${pattern}")
          set(matches TRUE)
        else()
          set(matches FALSE)
        endif()
        if((kind STREQUAL "forbidden" AND matches) OR (kind STREQUAL "only" AND NOT matches))
          file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
          list(APPEND broken "${name}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "Includes a floor may not have:\n  ${text}")
endif()
