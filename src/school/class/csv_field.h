// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// One CSV field for a spreadsheet, quoted when it must be; a text that
// starts with "=", "+", "-", "@", a tab or a carriage return gets an
// apostrophe in front, so that no spreadsheet runs it as a formula.
std::string csvField(std::string_view text);
