#pragma once

#include <QString>

// Where the program finds its sound module: beside the program in the build
// tree, or in the installed layout's module folder (PLIVOR_MODULE_DIR, relative
// to the program's folder: "../lib/plivor" under bin/). The first that holds
// the module wins; with neither, the installed place is named, so that the
// sound reports that path when it cannot load.
QString soundModulePath(const QString& programFolder);
