// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// plivor-convert: question files from lists of sentence pairs, worksheets and
// Moodle questions from question files. The arguments come without the
// program's name and are read as data/command_arguments.h reads them; help
// and version answer wherever they stand before "--". Returns the exit status: 0 all done; 1 done, but some lines
// or records were refused, each reported on err as "file:line: reason"; 2
// nothing written (a wrong command line, a file that cannot be read or
// written, nothing left to write). A worksheet needs a QGuiApplication.
int runConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
