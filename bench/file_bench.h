// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Load and save of a large file through the line list, against plain reads
// and writes of the same bytes.
bool benchLoadAndSave(const std::string& path);

// Peak resident memory that loading adds, measured in a child process.
bool benchLoadMemory(const std::string& self, const std::string& path, size_t fileSize);
int measureLoadMemory(const std::string& path);
