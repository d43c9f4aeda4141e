/*
 * Writes small question files into a temporary folder, runs checkQuestionFiles on them and
 * compares the exit status with the lines printed. The single test goes from a file without
 * findings, over a good and a bad file together, to one that does not exist, expecting 0, 1 and 2.
 */
#include "check/check_files.h"
#include "support/test_platform.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string record(const std::string& english, const std::string& start, const std::string& end,
                   const std::vector<std::string>& pieces)
{
    std::string text = "\x8E\x84/q.ogg\r\n" + english + "\r\n";
    // Always seven piece lines, padded with empty ones, so that a record has 2 + 7 + 2 = 11 lines
    // and the next one starts in its place.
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

    // The same stream is used again; the first run left it empty, so the report holds only this
    // run's lines.
    EXPECT_EQ(checkQuestionFiles({dir.file("good.plv"), dir.file("bad.plv")}, out, err), 1);
    const std::string report = out.str();
    // rfind from position 0 tests how the report begins. Records count from 1, so the second one
    // is ":2: ".
    EXPECT_EQ(report.rfind(dir.file("bad.plv") + ":2: ", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << "one line per bad record: " << report;

    std::ostringstream out2, err2;
    EXPECT_EQ(checkQuestionFiles({dir.file("missing.plv")}, out2, err2), 2);
    EXPECT_NE(err2.str().find("missing.plv"), std::string::npos);
}
