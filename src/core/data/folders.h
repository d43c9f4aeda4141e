// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <system_error>
#include <vector>

// Folders the program writes into.
namespace folders {

// Whether this process may create files in the folder (its permission bits,
// a read-only file system, and the process's privileges all count).
bool isWritable(const std::string& folder);

// Makes the folder, with any parents it lacks, and keeps it to its owner:
// group and others lose every permission (0755 becomes 0700), also when it
// was made earlier with wider modes; the owner's bits stay. Parents made here
// get the usual modes. Returns why it failed, or nothing.
std::error_code makePrivate(const std::string& folder);

// Keeps those of these files that exist to their owner, as makePrivate does
// (0644 becomes 0600); one that cannot be changed is left as it is.
void keepFilesPrivate(const std::vector<std::string>& files);

} // namespace folders
