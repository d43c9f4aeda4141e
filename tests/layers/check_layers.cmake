# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes a header of a floor above it:
#   data/ and drill/ include no Qt header and nothing of the toolkit, the
#   history, the windows or the application;
#   history/ includes no Qt header and nothing of the toolkit, the windows or
#   the application;
#   toolkit/ includes nothing of the windows or the application;
#   no window (main/, results/, editor/, about/, progress/) includes another
#   window or the application: only app/ knows every window.
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(windows main results editor about progress)
list(JOIN windows "|" any_window)
set(qt_or_above "^#include <Q|^#include \"(toolkit|history|${any_window}|app|check)/")
set(history_above "^#include <Q|^#include \"(toolkit|${any_window}|app|check)/")
set(window_or_app "^#include \"(${any_window}|app)/")

set(rules
  "data|${qt_or_above}"
  "drill|${qt_or_above}"
  "history|${history_above}"
  "toolkit|${window_or_app}"
)
foreach(window IN LISTS windows)
  set(others ${windows})
  list(REMOVE_ITEM others ${window})
  list(JOIN others "|" other_windows)
  list(APPEND rules "${window}|^#include \"(${other_windows}|app)/")
endforeach()

set(broken "")
foreach(rule IN LISTS rules)
  string(FIND "${rule}" "|" bar)
  string(SUBSTRING "${rule}" 0 ${bar} folder)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${rule}" ${after} -1 pattern)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include ")
    foreach(line IN LISTS includes)
      if(line MATCHES "${pattern}")
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
        list(APPEND broken "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "Includes from a floor above:\n  ${text}")
endif()
