// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a plivor-convert command line asks for.
struct ConvertOptions {
    std::string command; // "import", "worksheet" or "moodle"
    std::vector<std::string> inputs;
    std::string output;
    bool append = false;
    std::optional<std::string> title; // UTF-8, as typed
    std::optional<std::string> category;
    std::optional<uint32_t> seed;
};
