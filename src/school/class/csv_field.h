// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// One CSV field, quoted when it must be.
std::string csvField(std::string_view text);
