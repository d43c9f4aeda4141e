# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes a header of a floor above it:
#   data/ and drill/ include no Qt header and nothing of the toolkit, the
#   history, the class or the windows;
#   history/ includes no Qt header and nothing of the toolkit, the class or
#   the windows;
#   class/ and class_tool/ include no Qt header and nothing of the toolkit
#   or the windows;
#   toolkit/ includes no window's header;
#   the results window, the editor, the About box, the progress window and
#   the join window include nothing of main/.
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(windows "main|results|editor|about|progress|classjoin")
set(qt_or_above "^#include <Q|^#include \"(toolkit|history|class|${windows}|check)/")
set(history_above "^#include <Q|^#include \"(toolkit|class|${windows}|check)/")
set(class_above "^#include <Q|^#include \"(toolkit|${windows}|check)/")
set(window "^#include \"(${windows})/")
set(main_window "^#include \"main/")

set(rules
  "data|${qt_or_above}"
  "drill|${qt_or_above}"
  "history|${history_above}"
  "class|${class_above}"
  "class_tool|${class_above}"
  "toolkit|${window}"
  "results|${main_window}"
  "editor|${main_window}"
  "about|${main_window}"
  "progress|${main_window}"
  "classjoin|${main_window}"
)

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
