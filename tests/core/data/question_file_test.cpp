// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/question_file.h"

#include <gtest/gtest.h>

using namespace question;

// Pins down how question files are laid out and read: a title line followed by records of eleven
// lines, and a Japanese line that may carry a voice file after a slash. The first test covers the
// line arithmetic, the second the byte-wise cut of that one line.
TEST(RecordCounts, QuizAndEditorCountIncompleteGroupsDifferently)
{
    struct Case {
        int lines;
        int quiz;
        int editor;
    };
    // The quiz leaves out the title before dividing by eleven and the editor does not: 22 lines
    // give 21 / 11 = 1 and 22 / 11 = 2.
    for (const Case c : {Case{0, 0, 0},
                         {1, 0, 0},
                         {11, 0, 1},
                         {12, 1, 1},
                         {17, 1, 1},
                         {22, 1, 2},
                         {23, 2, 2},
                         {33, 2, 3},
                         {1 + 11 * 100, 100, 100}}) {
        EXPECT_EQ(quizRecordCount(c.lines), c.quiz) << c.lines << " lines";
        EXPECT_EQ(editorRecordCount(c.lines), c.editor) << c.lines << " lines";
    }
    EXPECT_EQ(lineOf(0, Japanese), 1);
    EXPECT_EQ(lineOf(2, SentenceStart), 1 + 22 + 10);
}

TEST(JapaneseCut, SplitsAtSingleByteSlashesAsTheScanGoes)
{
    const std::string sentence =
        "\x8C\x5A\x82\xC6\x8E\x84\x82\xCD\x8D\x73\x82\xAB\x82\xDC\x82\xB5\x82\xBD\x81\x42"; // 10 characters, 20 bytes
    struct Case {
        std::string line;
        std::string text;
        std::string voice;
    };
    // In "S/ab/c" the second slash cuts again and "S" is lost, but in "S/a/b.wav" it does not.
    // This fits a scan that keeps its position when it goes on in the remainder.
    const std::vector<Case> cases{
        {"no slash", "no slash", "no slash"},
        {"S/V.wav", "S", "V.wav"},
        {"/V.wav", "", "V.wav"},
        {"S/", "S/", "S/"},
        {"/", "/", "/"},
        {"X/X", "X", "X"},
        {sentence + "/voice/q01.wav", sentence, "voice/q01.wav"},
        {"S/a/b.wav", "S", "a/b.wav"},
        {"S/ab/c", "ab", "c"},
        {"\x83\x2F/v.wav", "\x83\x2F", "v.wav"},
        {"\x81\x5E\x8E\x84/v", "\x81\x5E\x8E\x84", "v"},
    };
    for (const auto& c : cases) {
        const JapaneseCut cut = cutJapanese(c.line);
        EXPECT_EQ(cut.japaneseText, c.text) << c.line;
        EXPECT_EQ(cut.voiceFile, c.voice) << c.line;
        EXPECT_EQ(cut.hasVoice(), c.text != c.voice) << c.line;
    }
}
