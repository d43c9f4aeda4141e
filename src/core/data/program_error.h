// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// The one failure type of the program's operations: a list index out of range,
// a file that cannot be opened or created, a media device that cannot be
// opened, a character code page 932 cannot hold. It carries the text (UTF-8)
// of the toolkit's standard error box, after which it is named; every event
// handler runs through a guard that catches it, shows it and lets the program
// go on.
class ToolkitError : public std::runtime_error {
public:
    explicit ToolkitError(const std::string& text) : std::runtime_error(text) {}
};

ToolkitError listIndexError(long long index);
ToolkitError cannotOpenError(const std::string& path);
ToolkitError cannotCreateError(const std::string& path);
