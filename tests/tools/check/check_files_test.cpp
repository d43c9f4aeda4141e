// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_files.h"
#include "support/test_platform.h"

#include "speech/voice_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Builds small question files in a temporary folder, runs checkQuestionFiles on them and compares
// the exit status and the report. Status 0 means nothing to report, 1 that some line was reported,
// and 2 that a file could not be read. A record is eleven lines in a fixed order, with the end of
// the sentence before its start, and a title line comes before the first record.
std::string record(const std::string& english, const std::string& start, const std::string& end,
                   const std::vector<std::string>& pieces, const std::string& japanese = "\x8E\x84")
{
    std::string text = japanese + "\r\n" + english + "\r\n";
    // Seven piece lines are written however few pieces are given, because the end and the start
    // are found by their place: {"a", "is"} is followed by five empty lines.
    for (size_t i = 0; i < 7; ++i)
        text += (i < pieces.size() ? pieces[i] : "") + "\r\n";
    return text + end + "\r\n" + start + "\r\n";
}

} // namespace

TEST(CheckFiles, ExitStatusTellsWhetherEveryRecordCanBeAnswered)
{
    ScopedTempDir dir;
    writeBytes(dir.file("good.plv"), "title\r\n" + record("He is a boy.", "He", " boy.", {"a", "is"}));
    writeBytes(dir.file("bad.plv"), "title\r\n" + record("He is a boy.", "He", " boy.", {"a", "is"})
                                        + record("She is here.", "She ", " here.", {"is "}));

    std::ostringstream out, err;
    EXPECT_EQ(checkQuestionFiles({dir.file("good.plv")}, out, err), 0);
    EXPECT_EQ(out.str(), "");

    // The first run left out empty, so the same stream now holds this run's report alone.
    EXPECT_EQ(checkQuestionFiles({dir.file("good.plv"), dir.file("bad.plv")}, out, err), 1);
    const std::string report = out.str();
    EXPECT_EQ(report.rfind(dir.file("bad.plv") + ":2: ", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << "one line per bad record: " << report;

    std::ostringstream out2, err2;
    EXPECT_EQ(checkQuestionFiles({dir.file("missing.plv")}, out2, err2), 2);
    EXPECT_NE(err2.str().find("missing.plv"), std::string::npos);
}

TEST(CheckFiles, AVoiceFileThatIsMissingOrDoesNotDecodeHasALineOfItsOwn)
{
    ScopedTempDir dir;
    std::filesystem::create_directory(dir.file("drills"));
    SpokenAudio tone;
    tone.sampleRate = 8000;
    // Half a second of a square wave: 4000 samples at 8000 a second, with a period of 40 samples,
    // which is 200 Hz.
    for (int i = 0; i < 4000; ++i)
        tone.samples.push_back(static_cast<int16_t>(i % 40 < 20 ? 3000 : -3000));
    voice_file::write(tone, dir.file("drills/good.ogg"));
    // The file exists, so this voice has to fail in decoding and not in the search for it.
    writeBytes(dir.file("drills/broken.ogg"), "OggS, or so it claims");
    const std::string file = dir.file("drills/voices.plv");
    // The last record's end lacks the full stop of its sentence and its voice is missing too, so
    // it gives two lines. With the first record in order, the report is one line each for records
    // 2 and 3 and two for record 4.
    writeBytes(file, "title\r\n" + record("He is a boy.", "He", " boy.", {"a", "is"}, "\x8E\x84/good.ogg")
                         + record("He is a boy.", "He", " boy.", {"a", "is"}, "\x8E\x84/missing.ogg")
                         + record("He is a boy.", "He", " boy.", {"a", "is"}, "\x8E\x84/broken.ogg")
                         + record("He is a boy.", "He", " boy", {"a", "is"}, "\x8E\x84/missing.ogg"));

    std::ostringstream out, err;
    EXPECT_EQ(checkQuestionFiles({file}, out, err), 1);
    std::istringstream lines(out.str());
    std::vector<std::string> report;
    for (std::string line; std::getline(lines, line);)
        report.push_back(line);
    ASSERT_EQ(report.size(), 4u) << out.str();
    EXPECT_EQ(report[0], file + ":2: 音声 missing.ogg: 見つかりません") << "found beside the question file";
    EXPECT_EQ(report[1].rfind(file + ":3: 音声 broken.ogg: ", 0), 0u) << report[1];
    EXPECT_EQ(report[2].rfind(file + ":4: ", 0), 0u) << "the unanswerable record first";
    EXPECT_EQ(report[2].find("音声"), std::string::npos) << report[2];
    EXPECT_EQ(report[3], file + ":4: 音声 missing.ogg: 見つかりません");
}

TEST(CheckFiles, AFileInUtf8AndAnIncompleteLastRecordAreReported)
{
    ScopedTempDir dir;
    const std::string good = record("He is a boy.", "He", " boy.", {"a", "is"});
    struct Case {
        std::string name;
        std::string text;
        std::vector<std::string> report; // after "path:"
    };
    // Plain ASCII is the same bytes in UTF-8 and in code page 932, so ascii.plv draws no line. For
    // short.plv the inner find gives the first line end and the outer one the second, so two lines
    // of a record are kept. A single blank line after the last record counts as a record begun.
    const Case cases[] = {
        {"utf8.plv",
         "単元 1\r\n" + record("He is a boy.", "He", " boy.", {"a", "is"}, "彼は少年です。"),
         {" UTF-8 のようです。問題ファイルは Shift-JIS (コードページ 932) で保存してください"}},
        {"ascii.plv", "Unit 1\r\n" + record("He is a boy.", "He", " boy.", {"a", "is"}, "kare"), {}},
        {"cp932.plv", "\x92\x50\x8C\xB3 1\r\n" + good, {}},
        {"short.plv",
         "title\r\n" + good + good.substr(0, good.find("\r\n", good.find("\r\n") + 2) + 2),
         {"2: 最後の問題が 2 行しかありません (1 問は 11 行)。練習では出ません"}},
        {"blank line after.plv",
         "title\r\n" + good + "\r\n",
         {"2: 最後の問題が 1 行しかありません (1 問は 11 行)。練習では出ません"}},
        {"title only.plv", "title\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        writeBytes(path, c.text);
        std::ostringstream out, err;
        EXPECT_EQ(checkQuestionFiles({path}, out, err), c.report.empty() ? 0 : 1);
        std::string expected;
        for (const std::string& line : c.report)
            expected += path + ":" + line + "\n";
        EXPECT_EQ(out.str(), expected);
    }
}
