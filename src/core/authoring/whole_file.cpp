// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include "data/program_error.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace authoring {

// Reads all bytes in binary mode, so line ends stay as stored, and throws the same error for a
// failed opening, a directory and a failed read.
std::string readWholeFile(const std::string& path)
{
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, ignored))
        throw cannotOpenError(path);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw cannotOpenError(path);
    return bytes;
}

} // namespace authoring
