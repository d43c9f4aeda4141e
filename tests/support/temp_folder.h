// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files and folders for fixtures; no Qt, so the drill's tests use them too.

#include <filesystem>
#include <string>
#include <vector>

// A fresh temporary folder made the working directory for the test's life.
class ScopedTempDir {
public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Whole-file helpers for fixtures.
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

// The names in a folder, sorted.
std::vector<std::string> folderContents(const std::filesystem::path& folder);
