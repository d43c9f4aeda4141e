// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The editor's record commands and navigation on a large question file,
// through the editor window's own buttons.
bool benchEditorCommands(const std::string& largeFile);
