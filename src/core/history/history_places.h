// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the history and the program's settings are kept: the folders the XDG
// base directory rules name ($XDG_DATA_HOME, $XDG_CONFIG_HOME; a value that is
// not an absolute path is ignored), each with a folder "plivor" of its own.
struct HistoryPlaces {
    std::string database;
    std::string settings;
    // The program's own data folder, which holds the database; also the place
    // of what the working folder cannot take ("dame.txt").
    std::string dataFolder;

    static HistoryPlaces forUser();
    // All three this folder; for tests and for a portable setup.
    static HistoryPlaces inFolder(const std::string& folder);
};
