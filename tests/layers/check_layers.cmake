# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes a header of a floor above it:
#   data/ and drill/ include no Qt header and nothing of the toolkit, the
#   history, the class, authoring/, the editing or the windows;
#   editing/ includes the standard library, data/ and itself, nothing else;
#   history/ includes no Qt header and nothing of the toolkit, the class, the
#   editing or the windows;
#   class/ and class_tool/ include no Qt header and nothing of the toolkit,
#   the editing or the windows;
#   authoring/ includes no Qt header and nothing but data/ and itself;
#   toolkit/ includes no window's header;
#   worksheet/, convert/ and import_preview/ include nothing of the toolkit,
#   the drill, the history or the windows;
#   the results window, the editor, the About box, the progress window and
#   the class's windows include nothing of main/.
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(windows "main|results|editor|about|progress|classroom")
set(qt_or_above "^#include <Q|^#include \"(toolkit|history|class|authoring|editing|${windows}|check)/")
set(history_above "^#include <Q|^#include \"(toolkit|class|editing|${windows}|check)/")
set(class_above "^#include <Q|^#include \"(toolkit|editing|${windows}|check)/")
set(beside_data "^#include <Q|^#include \"(toolkit|drill|history|editing|class|speech|worksheet|convert|import_preview|${windows}|check)/")
set(window "^#include \"(${windows})/")
set(tool_above "^#include \"(toolkit|drill|history|speech|import_preview|${windows}|check)/")
set(preview_above "^#include \"(toolkit|drill|history|speech|convert|${windows}|check)/")
set(main_window "^#include \"main/")

set(forbidden_rules
  "data|${qt_or_above}"
  "drill|${qt_or_above}"
  "history|${history_above}"
  "class|${class_above}"
  "class_tool|${class_above}"
  "authoring|${beside_data}"
  "toolkit|${window}"
  "worksheet|${tool_above}"
  "convert|${tool_above}"
  "results|${main_window}"
  "editor|${main_window}"
  "about|${main_window}"
  "progress|${main_window}"
  "classroom|${main_window}"
  "import_preview|${preview_above}"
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
