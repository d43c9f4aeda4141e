# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes what its folder may not: every folder of
# src/<floor>/ has an allow-list, the folders of the project it may include
# (its own always) and the outside libraries it may use; standard and POSIX
# headers are open to all. A quoted include is "folder/file.h" (resolved from
# the file's own folder when it starts with ../) or a file of the folder's
# own. The lists follow the table of docs/ARCHITECTURE.md; a folder missing
# from them fails too, so a new folder gets its rule when it is made.
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# folder | project folders it may include | outside libraries it may use
set(rules
  "data||iconv simd emscripten"
  "drill|data|"
  "editing|data|"
  "history|data drill|sqlite"
  "web_drill|data drill|emscripten"
  "authoring|data|iconv"
  "class|data history|libpq"
  "class_tool|class data|"
  "web_gateway|class history data|httplib openssl json"
  "toolkit|data|qt sdl"
  "speech|data toolkit/platform.h|espeak sndfile"
  "about|data drill toolkit|qt"
  "main|data drill toolkit|qt"
  "results|data drill toolkit|qt"
  "editor|data drill toolkit editing authoring import_preview worksheet|qt"
  "progress|data drill toolkit history|qt"
  "classroom|data drill toolkit class|qt"
  "worksheet|data authoring|qt"
  "import_preview|data authoring|qt"
  "app|data drill editing history authoring class toolkit speech about main results editor progress classroom worksheet import_preview|qt"
  "check|data speech|"
  "convert|data authoring worksheet|qt"
)

# Outside libraries by the headers they bring.
set(library_qt "^(Q|qpa/|q[a-z]+\\.h$)")
set(library_sdl "^SDL")
set(library_sqlite "^sqlite3\\.h$")
set(library_libpq "^libpq-fe\\.h$")
set(library_espeak "^espeak-ng/")
set(library_sndfile "^sndfile\\.h$")
set(library_iconv "^iconv\\.h$")
set(library_simd "intrin\\.h$")
set(library_emscripten "^emscripten")
set(library_httplib "^httplib\\.h$")
set(library_openssl "^openssl/")
set(library_json "^nlohmann/")
set(libraries qt sdl sqlite libpq espeak sndfile iconv simd emscripten httplib openssl json)

# The library an angle-bracket header belongs to; empty for a standard or POSIX header.
function(library_of header result)
  set(found "")
  foreach(library IN LISTS libraries)
    if(header MATCHES "${library_${library}}")
      set(found ${library})
      break()
    endif()
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(broken "")
set(known_folders "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" fields "${rule}")
  list(GET fields 0 folder)
  list(APPEND known_folders ${folder})
endforeach()

file(GLOB floors LIST_DIRECTORIES true "${SOURCE_DIR}/*")
foreach(floor IN LISTS floors)
  if(NOT IS_DIRECTORY "${floor}")
    continue()
  endif()
  file(GLOB folders LIST_DIRECTORIES true "${floor}/*")
  foreach(folder_path IN LISTS folders)
    if(IS_DIRECTORY "${folder_path}")
      get_filename_component(folder "${folder_path}" NAME)
      if(NOT folder IN_LIST known_folders)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${folder_path}")
        list(APPEND broken "${name}/: a folder without a rule in check_layers.cmake")
      endif()
    endif()
  endforeach()
endforeach()

foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" fields "${rule}")
  list(GET fields 0 folder)
  list(GET fields 1 allowed)
  list(GET fields 2 allowed_libraries)
  separate_arguments(allowed)
  separate_arguments(allowed_libraries)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/*/${folder}/*.h" "${SOURCE_DIR}/*/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    get_filename_component(source_dir "${source}" DIRECTORY)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        library_of("${CMAKE_MATCH_1}" library)
        if(library AND NOT library IN_LIST allowed_libraries)
          list(APPEND broken "${name}: ${line} (${library} is not for ${folder}/)")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(included "${CMAKE_MATCH_1}")
        if(included MATCHES "^\\.")
          # Resolved from the file's folder: the floor's folder it lands in.
          get_filename_component(target "${source_dir}/${included}" ABSOLUTE)
          file(RELATIVE_PATH included "${SOURCE_DIR}" "${target}")
          string(REGEX REPLACE "^[^/]+/(.*)$" "\\1" included "${included}")
        endif()
        if(NOT included MATCHES "/")
          continue() # a file of the folder's own
        endif()
        string(REGEX MATCH "^[^/]+" included_folder "${included}")
        if(NOT included_folder STREQUAL folder AND NOT included_folder IN_LIST allowed
           AND NOT included IN_LIST allowed)
          list(APPEND broken "${name}: ${line} (${folder}/ may not include ${included_folder}/)")
        endif()
      else()
        list(APPEND broken "${name}: ${line} (an include this check cannot read)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "Includes a folder may not have:\n  ${text}")
endif()
