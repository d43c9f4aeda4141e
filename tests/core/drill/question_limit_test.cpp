// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/question_limit.h"

#include "data/cp932.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Checks the two steps from the typed question limit to the lines a drill uses: reading an integer
// from the start of the text, then turning it into a count of list lines. Both steps stay within
// 32 bits by stopping at the ends of the range, which these constants name.
constexpr int32_t highest = std::numeric_limits<int32_t>::max();
constexpr int32_t lowest = std::numeric_limits<int32_t>::min();

TEST(QuestionLimit, ReadsTheIntegerAtTheStartOfTheText)
{
    const std::vector<std::pair<std::string, int32_t>> cases{
        {"", 0},
        {"abc", 0},
        {cp932::fromUtf8("出題"), 0},
        {cp932::fromUtf8("１２"), 0}, // full-width digits are not digits
        {"0", 0},
        {"-3", -3},
        {" 12x", 12},
        {"\t\r\n+7 8", 7},
        {"+", 0},
        {"- 5", 0},
        {"  -0012", -12},
        {"2147483647", highest},
        {"-2147483648", lowest},
        {"99999999999999999999", highest},
        {"-99999999999999999999", lowest},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(question_limit::leadingInteger(text), expected) << '"' << text << '"';
}

TEST(QuestionLimit, KeepsTheTitleAndTheFirstRecordsInPlay)
{
    struct Case {
        int32_t limit;
        int32_t lineCount;
        int32_t expected;
    };
    // A limit of n keeps 1 + n * 11 lines: 2 gives 23, and -3 gives 1 - 33 = -32, which is passed
    // on as it is. The lowest limit would leave the 32-bit range and stops at its end, and an
    // empty list stays at 0 even with a limit of 1.
    const std::vector<Case> cases{
        {2, 56, 23}, // five records, two kept
        {4, 56, 45},  {5, 56, 56}, // the limit reaches the record count: the whole list
        {50, 58, 58}, // surplus lines stay with the whole list
        {0, 56, 1},   {-3, 56, -32}, {lowest, 56, lowest}, {highest, 56, 56}, {1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(question_limit::activeLines(c.limit, c.lineCount), c.expected)
            << "limit " << c.limit << ", " << c.lineCount << " lines";
}

} // namespace
