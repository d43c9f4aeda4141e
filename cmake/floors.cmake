# SPDX-License-Identifier: GPL-3.0-or-later
# The source tree is grouped by floor: src/core (the rules without Qt),
# src/school (the class on PostgreSQL), src/desktop (the Qt program) and
# src/tools (the command-line tools). Headers are included by their folder
# inside the floor ("data/cp932.h", "main/form1.h"), so every library of a
# floor exports that floor's folder as its include folder, and a library sees
# the headers of another floor only when it links one of its libraries.
#
# plivor_add_floor(floor folder...): adds each folder of src/<floor>, in order.
function(plivor_add_floor floor)
  foreach(folder IN LISTS ARGN)
    add_subdirectory(${PROJECT_SOURCE_DIR}/src/${floor}/${folder} ${PROJECT_BINARY_DIR}/src/${floor}/${folder})
    get_directory_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/src/${floor}/${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "LIBRARY$" AND NOT type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src/${floor})
      elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/${floor})
      endif()
    endforeach()
  endforeach()
endfunction()
