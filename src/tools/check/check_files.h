// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Checks question files for records that the quiz can never accept, for
// voice files that are missing or do not decode (a relative voice name lies
// beside its question file), for a last record of fewer than eleven lines
// (which the quiz never poses) and for text written in UTF-8 rather than code
// page 932. Prints one line per such finding ("file:record: reason",
// "file:record: 音声 name: reason", or "file: reason" for the whole file) and
// returns the exit status: 0 nothing found, 1 some finding, 2 a file could not
// be read.
int checkQuestionFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
