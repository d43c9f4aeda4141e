// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Checks question files for records that the quiz can never accept, and for
// voice files that are missing or do not decode (a relative voice name lies
// beside its question file). Prints one line per such finding
// ("file:record: reason", or "file:record: 音声 name: reason") and returns the
// exit status: 0 nothing found, 1 some record has a finding, 2 a file could
// not be read.
int checkQuestionFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
