# SPDX-License-Identifier: GPL-3.0-or-later
# The layers check itself: each breach of the table below, planted alone in a
# tree of one file, must make check_layers.cmake fail, and each allowed
# include must let it pass.
# Run as: cmake -DCHECK=<check_layers.cmake> -DWORK_DIR=<scratch folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)

# expected | file under src/ | the include line it holds
set(cases
  "fails|core/data/probe.cpp|#include \"drill/drill.h\""
  "fails|core/data/probe.cpp|#include \"speech/voice_file.h\""
  "fails|core/data/probe.cpp|#include <QString>"
  "fails|core/drill/probe.cpp|#include \"speech/voice_file.h\""
  "fails|core/drill/probe.cpp|#include \"worksheet/worksheet.h\""
  "fails|core/drill/probe.h|#include \"history/history_store.h\""
  "fails|core/drill/probe.cpp|#include <sqlite3.h>"
  "fails|core/editing/probe.cpp|#include \"drill/drill.h\""
  "fails|core/history/probe.cpp|#include \"authoring/list_rows.h\""
  "fails|core/history/probe.cpp|#include \"speech/voice_file.h\""
  "fails|core/history/probe.cpp|#include <QDateTime>"
  "fails|core/authoring/probe.cpp|#include \"drill/drill.h\""
  "fails|school/class/probe.cpp|#include \"drill/drill.h\""
  "fails|school/class/probe.cpp|#include \"toolkit/platform.h\""
  "fails|school/class/probe.cpp|#include <QString>"
  "fails|school/web_gateway/probe.cpp|#include \"toolkit/platform.h\""
  "fails|school/web_gateway/probe.cpp|#include <libpq-fe.h>"
  "fails|school/class/probe.cpp|#include <httplib.h>"
  "fails|desktop/main/probe.cpp|#include \"../app/plivor_app.h\""
  "fails|desktop/main/probe.cpp|#include \"./../../desktop/results/form2.h\""
  "fails|desktop/main/probe.cpp|#include \"editing/editing.h\""
  "fails|desktop/main/probe.cpp|#include \"class/class_link.h\""
  "fails|desktop/progress/probe.cpp|#include \"class/class_sender.h\""
  "fails|desktop/progress/probe.cpp|#include \"../../school/class/class_sender.h\""
  "fails|desktop/results/probe.cpp|#include \"editor/pliv_edit.h\""
  "fails|desktop/speech/probe.cpp|#include \"toolkit/t_label.h\""
  "fails|desktop/speech/probe.cpp|#include \"main/form1.h\""
  "fails|desktop/toolkit/probe.cpp|#include \"history/history_store.h\""
  "fails|desktop/toolkit/probe.cpp|#include \"main/form1.h\""
  "fails|desktop/worksheet/probe.cpp|#include \"toolkit/t_label.h\""
  "fails|tools/convert/probe.cpp|#include \"drill/drill.h\""
  "fails|core/unknown_folder/probe.cpp|#include <string>"
  "passes|core/drill/probe.cpp|#include \"data/line_list.h\""
  "passes|core/drill/probe.cpp|#include \"drill_screen.h\""
  "passes|desktop/speech/probe.cpp|#include \"toolkit/platform.h\""
  "passes|desktop/editor/probe.cpp|#include \"worksheet/worksheet.h\""
  "passes|desktop/classroom/probe.cpp|#include \"class/class_link.h\""
  "passes|desktop/main/probe.cpp|#include \"../main/form1.h\""
  "passes|desktop/app/probe.cpp|#include \"main/form1.h\""
  "passes|school/class/probe.cpp|#include <libpq-fe.h>"
  "passes|school/web_gateway/probe.cpp|#include \"class/entry_upload.h\""
  "passes|school/web_gateway/probe.cpp|#include <httplib.h>"
  "passes|school/class_tool/probe.cpp|#include \"data/command_arguments.h\""
  "passes|core/data/probe.cpp|#include <emmintrin.h>"
)

set(wrong "")
set(index 0)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" first)
  string(SUBSTRING "${case}" 0 ${first} expected)
  math(EXPR after "${first} + 1")
  string(SUBSTRING "${case}" ${after} -1 rest)
  string(FIND "${rest}" "|" second)
  string(SUBSTRING "${rest}" 0 ${second} file)
  math(EXPR after "${second} + 1")
  string(SUBSTRING "${rest}" ${after} -1 line)

  math(EXPR index "${index} + 1")
  set(tree "${WORK_DIR}/case${index}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${file}" "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET)
  if(expected STREQUAL "fails" AND status EQUAL 0)
    list(APPEND wrong "not caught: ${file}: ${line}")
  elseif(expected STREQUAL "passes" AND NOT status EQUAL 0)
    list(APPEND wrong "refused though allowed: ${file}: ${line}")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()

if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "The layers check is wrong:\n  ${text}")
endif()
