// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of the results log and the wrong-answer list.

#include "drill_fixture.h"

#include <fstream>
#include <sstream>

namespace {

// Exercises the results without a drill: the log with the learner's edits, and the wrong-answer
// list with its file dame.txt. Log entries are added to whatever text the last edit left, and a
// refused edit blocks saving until a later one is accepted or the log is restarted. The list keeps
// the source file of each wrong answer, so that saving can bring the voices along.
class ResultsTest : public testing::Test {
protected:
    ScopedTempDir folder;
    Results results;
};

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
    results.takeLogEdit(LineList({"typed over"}));

    results.appendToLog({"second"});
    EXPECT_EQ(results.logLines().toVector(), (Lines{"typed over", "second"}));
    // Neither the edit nor the added line changes the revision; restarting the log does, as a
    // later test shows.
    EXPECT_EQ(results.logRevision(), revision);

    results.takeLogEdit(LineList({"typed again"}));
    results.saveLog("log.txt");
    EXPECT_EQ(fileBytes("log.txt"), "typed again\r\n");
}

TEST_F(ResultsTest, AnEditThatCannotBeWrittenStopsTheSavingUntilItIsUndoneOrTheLogRestarted)
{
    results.appendToLog({"entry"});
    // Keeps the message for the next save to throw. The lines held so far stay, and new entries
    // still go after them.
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
    // The refusal comes before any writing, so no file is left behind.
    EXPECT_FALSE(std::filesystem::exists("log.txt"));

    // An edit that is accepted lifts the refusal.
    results.takeLogEdit(LineList({"entry", "more", "typed"}));
    results.saveLog("log.txt");
    EXPECT_EQ(fileBytes("log.txt"), "entry\r\nmore\r\ntyped\r\n");

    results.refuseLogEdit("cannot hold it");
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
    results.closeDrill();
    EXPECT_FALSE(results.retryOffered());
    EXPECT_EQ(fileBytes("dame.txt"), "Memo2\r\n");

    results.addWrongAnswer(numberedRecord(1).lines(), "unit.plv");
    results.closeDrill();
    EXPECT_TRUE(results.retryOffered());
    // The title and the 11 lines of one record, read back from dame.txt.
    EXPECT_EQ(results.readWrongAnswerFile().count(), 12);

    results.startWrongAnswersAfresh();
    EXPECT_EQ(results.wrongAnswers().toVector(), Lines{"Yarinaoshi"});
    EXPECT_EQ(fileBytes("dame.txt"), "Yarinaoshi\r\n");
    // Emptying the list does not withdraw the offer made at the end of the drill.
    EXPECT_TRUE(results.retryOffered());
}

TEST_F(ResultsTest, SavedWrongAnswersKeepTheVoicesOfEveryFileTheyCameFrom)
{
    // Two files (as in a review) whose voices share a name but not a sound.
    std::filesystem::create_directories(folder.file("unit1"));
    std::filesystem::create_directories(folder.file("unit2"));
    std::ofstream(folder.file("unit1/q01.wav"), std::ios::binary) << "voice of unit 1";
    std::ofstream(folder.file("unit2/q01.wav"), std::ios::binary) << "voice of unit 2";
    Record first = numberedRecord(1);
    first.japanese += "/q01.wav";
    Record second = numberedRecord(2);
    second.japanese += "/q01.wav";
    // The second argument is the question file, whose folder is where the record's voice is found.
    results.addWrongAnswer(first.lines(), folder.file("unit1/unit1.plv"));
    results.addWrongAnswer(second.lines(), folder.file("unit2/unit2.plv"));
    std::filesystem::create_directories(folder.file("saved"));

    results.saveWrongAnswers(folder.file("saved/wrong.plv"));

    EXPECT_EQ(fileBytes(folder.file("saved/q01.wav")), "voice of unit 1");
    // The name q01.wav is already taken by another sound, so the second voice gets a new name.
    EXPECT_EQ(fileBytes(folder.file("saved/q01_2.wav")), "voice of unit 2");
    LineList saved;
    saved.loadFromFile(folder.file("saved/wrong.plv"));
    EXPECT_EQ(saved.get(1), first.japanese);
    EXPECT_EQ(saved.get(12), numberedRecord(2).japanese + "/q01_2.wav");
    EXPECT_EQ(results.wrongAnswers().get(12), second.japanese) << "the list itself is unchanged";
}

TEST_F(ResultsTest, ARetryWithoutDameTxtFailsWithTheOpenError)
{
    // The test's folder is new and no drill has been closed in it, so dame.txt does not exist yet.
    EXPECT_THROW(results.readWrongAnswerFile(), ToolkitError);
}

} // namespace
