// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace folders {

bool isWritable(const std::string& folder)
{
    // The effective identity, as creating a file would be checked.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::error_code makePrivate(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    fs::create_directories(folder, failure);
    // Taken from the others only: the owner's own bits stay as he set them.
    if (!failure)
        fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, failure);
    return failure;
}

void keepFilesPrivate(const std::vector<std::string>& files)
{
    namespace fs = std::filesystem;
    for (const std::string& file : files) {
        std::error_code ignored;
        if (fs::is_regular_file(file, ignored))
            fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
    }
}

} // namespace folders
