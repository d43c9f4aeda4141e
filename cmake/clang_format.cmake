# SPDX-License-Identifier: GPL-3.0-or-later
# Formats the C++ sources with the repository's .clang-format (MODE=fix), or
# fails naming every source that differs from it (MODE=check).
# Run as: cmake -DCLANG_FORMAT=<program> -DSOURCE_DIR=<root> -DMODE=fix|check -P clang_format.cmake

file(GLOB_RECURSE sources
  "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h"
  "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
  "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h")
list(SORT sources)

if(MODE STREQUAL "fix")
  execute_process(COMMAND "${CLANG_FORMAT}" -i ${sources} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLANG_FORMAT} failed")
  endif()
  return()
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${sources}
  RESULT_VARIABLE status ERROR_VARIABLE complaints OUTPUT_QUIET)
if(NOT status EQUAL 0)
  # Each complaint starts with "<path>:<line>:<column>: error:"; name each file once.
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" places "${complaints}")
  set(unformatted "")
  foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" path "${place}")
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${path}")
    list(APPEND unformatted "${name}")
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  list(JOIN unformatted "\n  " text)
  message(FATAL_ERROR "Not formatted as .clang-format says (cmake --build build --target format fixes it):\n  ${text}")
endif()
