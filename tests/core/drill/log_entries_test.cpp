// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/log_entries.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Code page 932 bytes written out, so a wrong conversion or spacing shows.
const std::string kCircleMark = " \x81\x9b "; // " ○ "
const std::string kScoreLabel = "\x90\xb3\x93\x9a\x90\x94\x81\x5e\x8f\x6f\x91\xe8\x90\x94"; // 正答数／出題数
const std::string kJapanese = "\x8c\x8b\x89\xca"; // 結果

// One kind of log entry: the lines as log_entries makes them, and the exact bytes they must have.
struct LogCase {
    const char* name;
    Lines written;
    Lines expected;
};

TEST(ResultsLogLines, AreWrittenByteForByte)
{
    // Date, time and counts go in as ready text and come out unchanged, so the hour in "9:05:01"
    // gets no leading zero. The empty last line of the header, the right answer and the correction
    // sets the entries apart; the first lines of a wrong answer have none, because the correction
    // follows them.
    const LogCase cases[] = {
        {"header", log_entries::header("2026/12/15", "13:14:15"), {"2026/12/15  13:14:15", ""}},
        {"summary",
         {log_entries::summaryLine("2026/12/15", "9:05:01", "7", "12")},
         {"2026/12/15  9:05:01   " + kScoreLabel + "  7 / 12"}},
        {"right answer",
         log_entries::rightAnswer(kJapanese, "I am a boy."),
         {kCircleMark + kJapanese, "   I am a boy.", ""}},
        {"wrong answer",
         log_entries::wrongAnswerFirstLines(kJapanese, "am I a boy."),
         {" X " + kJapanese, " X am I a boy."}},
        {"wrong answer correction", log_entries::wrongAnswerCorrection("I am a boy."), {"   I am a boy.", ""}},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.written, c.expected);
    }
}

} // namespace
