// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// plivor-check's command line: plivor-check [--help] [--version] FILE...,
// answered in the form of plivor's own.
struct CheckCommandLine {
    // Set when the program only answers (help, version, a wrong command line)
    // and ends at once with this status.
    std::optional<int> exitStatus;
    std::vector<std::string> files;
};

// Reads the arguments after the program's name, as data/command_arguments.h
// reads them. Help and version, wherever they stand before "--", are written
// to out with status 0; an unknown option or no file at all is explained on
// err with status 2.
CheckCommandLine readCheckCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
