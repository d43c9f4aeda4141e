# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes a header of a floor above it:
#   data/ and drill/ include no Qt header and nothing of the toolkit, the
#   history, the class, authoring/, the editing, the windows or the application;
#   editing/ includes the standard library, data/ and itself, nothing else;
#   history/ includes no Qt header and nothing of the toolkit, the class, the
#   editing, the windows or the application;
#   class/ and class_tool/ include no Qt header and nothing of the toolkit,
#   the editing, the windows or the application;
#   authoring/ includes no Qt header and nothing but data/ and itself;
#   toolkit/ includes nothing of the windows or the application;
#   worksheet/, convert/ and import_preview/ include nothing of the toolkit,
#   the drill, the history, the windows or the application;
#   no window (main/, results/, editor/, about/, progress/, classroom/)
#   includes another window or the application: only app/ knows every window.
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(windows main results editor about progress classroom)
list(JOIN windows "|" any_window)
set(qt_or_above "^#include <Q|^#include \"(toolkit|history|class|authoring|editing|${any_window}|app|check)/")
set(history_above "^#include <Q|^#include \"(toolkit|class|editing|${any_window}|app|check)/")
set(class_above "^#include <Q|^#include \"(toolkit|editing|${any_window}|app|check)/")
set(beside_data "^#include <Q|^#include \"(toolkit|drill|history|editing|class|speech|worksheet|convert|import_preview|${any_window}|app|check)/")
set(window_or_app "^#include \"(${any_window}|app)/")
set(tool_above "^#include \"(toolkit|drill|history|speech|import_preview|${any_window}|app|check)/")
set(preview_above "^#include \"(toolkit|drill|history|speech|convert|${any_window}|app|check)/")

set(forbidden_rules
  "data|${qt_or_above}"
  "drill|${qt_or_above}"
  "history|${history_above}"
  "class|${class_above}"
  "class_tool|${class_above}"
  "authoring|${beside_data}"
  "toolkit|${window_or_app}"
  "worksheet|${tool_above}"
  "convert|${tool_above}"
  "import_preview|${preview_above}"
)
foreach(window IN LISTS windows)
  set(others ${windows})
  list(REMOVE_ITEM others ${window})
  list(JOIN others "|" other_windows)
  list(APPEND forbidden_rules "${window}|^#include \"(${other_windows}|app)/")
endforeach()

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
    file(GLOB_RECURSE sources "${SOURCE_DIR}/*/${folder}/*.h" "${SOURCE_DIR}/*/${folder}/*.cpp")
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
