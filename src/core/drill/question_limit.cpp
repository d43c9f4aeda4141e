// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_limit.h"

#include "data/question_file.h"

#include <algorithm>
#include <limits>

namespace question_limit {

namespace {

bool isWhiteSpace(char byte)
{
    // The range runs from tab to carriage return. A byte above 127, negative where char is signed,
    // matches neither test.
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

} // namespace

int32_t leadingInteger(std::string_view text)
{
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();

    size_t at = 0;
    while (at < text.size() && isWhiteSpace(text[at]))
        ++at;
    bool negative = false;
    // Takes one sign at most: "+-5" stops at the minus and gives 0.
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';

    int64_t magnitude = 0;
    // Capped at 2147483648, so no run of digits can overflow 64 bits, yet -2147483648 is still
    // reached exactly.
    for (; at < text.size() && isDigit(text[at]); ++at)
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), highest + 1);
    return static_cast<int32_t>(std::clamp(negative ? -magnitude : magnitude, lowest, highest));
}

int32_t activeLines(int32_t limit, int32_t lineCount)
{
    // With 34 lines (a title and 3 records), a limit of 3 keeps all 34 and a limit of 2 keeps 23.
    if (limit >= lineCount / question::RecordLines)
        return lineCount;
    const int64_t lines = int64_t{question::RecordLines} * limit + 1;
    // Only the lower end needs a bound: a limit that gets here is below the record count, but a
    // hugely negative one times eleven leaves the 32-bit range.
    return static_cast<int32_t>(std::max<int64_t>(lines, std::numeric_limits<int32_t>::min()));
}

} // namespace question_limit
