// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// The question-count limit typed or chosen in the main window's combo box.
namespace question_limit {

// The integer at the start of the text: leading white space skipped, an optional
// sign, then decimal digits up to the first other byte. No digits give 0; values
// beyond the 32-bit range stop at its ends.
int32_t leadingInteger(std::string_view text);

// Leading lines of a question list of lineCount lines that a drill limited to
// the first `limit` records keeps in play: the title and those records, or the
// whole list when the limit reaches its record count.
int32_t activeLines(int32_t limit, int32_t lineCount);

} // namespace question_limit
