// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the history and the program's settings are kept: the folders the XDG
// base directory rules name ($XDG_DATA_HOME, $XDG_CONFIG_HOME; a value that is
// not an absolute path is ignored), each with a folder "plivor" of its own.
struct HistoryPlaces {
    std::string database;
    std::string settings;

    static HistoryPlaces forUser();
    // Both inside this folder; for tests and for a portable setup.
    static HistoryPlaces inFolder(const std::string& folder);
};
