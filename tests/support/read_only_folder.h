// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// A folder nobody may write into while this object lives, even when the tests
// run as root: the folder loses its write bits, and the calling thread gives
// up the capability that lets root write anyway (capabilities are per thread,
// so this holds for the code the test calls on its own thread only).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    bool overrideDropped_ = false;
};
