# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the tree build fast: ccache and LLVM's linker when the machine
# has them, and the headers every window and every test includes compiled
# once per build.

# ccache, unless a launcher was chosen. The base folder makes the paths it
# hashes relative, so that two checkouts of the tree share their objects;
# the sloppiness lets it cache files compiled with a precompiled header.
find_program(PLIVOR_CCACHE ccache)
if(PLIVOR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${PLIVOR_CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# lld links the test programs, each carrying the libraries of the windows and
# their debug information, several times faster than the default linker.
find_program(PLIVOR_LLD ld.lld)
if(PLIVOR_LLD AND NOT CMAKE_CXX_FLAGS MATCHES "-fuse-ld=")
  add_link_options(-fuse-ld=lld)
endif()

# The Qt headers of the windows, compiled once in the toolkit and reused by
# every library of windows: plivor_precompile_qt(target).
set(PLIVOR_QT_HEADERS
  <QAction> <QApplication> <QComboBox> <QFile> <QLabel> <QLineEdit> <QMenu>
  <QPushButton> <QString> <QTimer> <QWidget>
  <functional> <memory> <optional> <string> <vector>)

function(plivor_precompile_qt target)
  if(target STREQUAL "plivor_toolkit")
    target_precompile_headers(${target} PRIVATE ${PLIVOR_QT_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM plivor_toolkit)
  endif()
endfunction()
