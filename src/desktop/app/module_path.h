// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program finds one of its modules (the sound, the speech): beside
// the program in the build tree, or in the installed layout's module folder
// (PLIVOR_MODULE_DIR, relative to the program's folder: "../lib/plivor" under
// bin/). The first that holds the module wins; with neither, the installed
// place is named, so that loading reports that path when it fails.
QString modulePath(const QString& programFolder, const QString& moduleFileName);
