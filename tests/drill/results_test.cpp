// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of the results log and the wrong-answer list.

#include "drill_fixture.h"

#include <fstream>
#include <sstream>

namespace {

class ResultsTest : public testing::Test {
protected:
    // Declared before results, so it is made first and removed last.
    ScopedTempDir folder;
    Results results;
};

// Opened as binary so that the line ends are compared as written. A file that cannot be opened
// gives an empty string, not an error.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(ResultsTest, TheLearnersEditsStayWhenTheLogGrowsAndAreSaved)
{
    results.appendToLog({"first", ""});
    const int revision = results.logRevision();
    // An edit replaces the whole log, so "first" and the empty line after it are both gone.
    results.takeLogEdit(LineList({"typed over"}));

    results.appendToLog({"second"});
    EXPECT_EQ(results.logLines().toVector(), (Lines{"typed over", "second"}));
    // Neither taking an edit nor appending changes the revision; restarting the log does, as a
    // later test shows.
    EXPECT_EQ(results.logRevision(), revision);

    results.takeLogEdit(LineList({"typed again"}));
    results.saveLog("log.txt");
    EXPECT_EQ(fileBytes("log.txt"), "typed again\r\n");
}

TEST_F(ResultsTest, AnEditThatCannotBeWrittenStopsTheSavingUntilItIsUndoneOrTheLogRestarted)
{
    results.appendToLog({"entry"});
    // The reason given here is kept and becomes the message of the error saveLog() throws. Lines
    // can still be appended meanwhile.
    results.refuseLogEdit("cannot hold it");
    EXPECT_FALSE(results.logEmpty());
    results.appendToLog({"more"});
    EXPECT_EQ(results.logLines().toVector(), (Lines{"entry", "more"}));
    try {
        results.saveLog("log.txt");
        ADD_FAILURE() << "saved";
    } catch (const ToolkitError& error) {
        EXPECT_STREQ(error.what(), "cannot hold it");
    }
    EXPECT_FALSE(std::filesystem::exists("log.txt"));

    // Taking an edit that can be held lifts the refusal, and the next save writes the file.
    results.takeLogEdit(LineList({"entry", "more", "typed"}));
    results.saveLog("log.txt");
    EXPECT_EQ(fileBytes("log.txt"), "entry\r\nmore\r\ntyped\r\n");

    results.refuseLogEdit("cannot hold it");
    // Restarting lifts it as well, without a new edit.
    results.restartLog();
    EXPECT_NO_THROW(results.saveLog("log.txt"));
}

TEST_F(ResultsTest, RestartingTheLogLeavesOneLineAndRedrawsIt)
{
    results.appendToLog({"entry", ""});
    const int revision = results.logRevision();
    results.restartLog();
    EXPECT_EQ(results.logLines().toVector(), Lines{cp932::fromUtf8("結果")});
    EXPECT_NE(results.logRevision(), revision);
}

TEST_F(ResultsTest, TheEndOfADrillOffersTheRetryOnlyWithARecordAndAlwaysWritesDameTxt)
{
    // Closing with no wrong answer still writes the file, with its one line, but offers no retry.
    results.closeDrill();
    EXPECT_FALSE(results.retryOffered());
    EXPECT_EQ(fileBytes("dame.txt"), "Memo2\r\n");

    results.addWrongAnswer(numberedRecord(1).lines());
    results.closeDrill();
    EXPECT_TRUE(results.retryOffered());
    // Closing again replaces the file: where it held one line it now has twelve, the record among
    // them.
    EXPECT_EQ(results.readWrongAnswerFile().count(), 12);

    // The list is emptied down to its new first line and written at once, while the offer of a
    // retry stays.
    results.startWrongAnswersAfresh();
    EXPECT_EQ(results.wrongAnswers().toVector(), Lines{"Yarinaoshi"});
    EXPECT_EQ(fileBytes("dame.txt"), "Yarinaoshi\r\n");
    EXPECT_TRUE(results.retryOffered());
}

TEST_F(ResultsTest, ARetryWithoutDameTxtFailsWithTheOpenError)
{
    // No drill was closed in this test, so nothing has written the file yet.
    EXPECT_THROW(results.readWrongAnswerFile(), ToolkitError);
}

} // namespace
