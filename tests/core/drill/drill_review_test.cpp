// SPDX-License-Identifier: GPL-3.0-or-later
// A review: records of several question files drilled as one list.
#include "core/drill/drill_fixture.h"

namespace {

// Record n of a file, with a voice named after it.
DrillRecord reviewed(const std::string& file, int32_t number)
{
    Record record = numberedRecord(number);
    // The name has no folder; the voice belongs to the folder of the file the record came from.
    record.japanese = record.japanese + "/v" + std::to_string(number) + ".ogg";
    return {file, number, record.lines()};
}

// The record numbers 4, 9 and 7 differ from the places 1 to 3 in the list, so a mix-up of place
// and number shows. The two files lie in different folders, which does the same for the voices.
class DrillReview : public DrillRules {
protected:
    // Two records of one file and one of another, in list order.
    const std::vector<DrillRecord> records = {reviewed("/lessons/a/one.plv", 4), reviewed("/lessons/b/two.plv", 9),
                                              reviewed("/lessons/a/one.plv", 7)};

    // The list a review should make: its title, then the lines of each record in the order given.
    Lines reviewLines() const
    {
        Lines lines{"Review"};
        for (const DrillRecord& record : records)
            lines.insert(lines.end(), record.lines.begin(), record.lines.end());
        return lines;
    }

    // Poses and answers one question for each verdict. The last one stays answered on screen; the
    // drill ends only with a further next.
    void answerInTurn(const std::vector<bool>& rightAnswers)
    {
        for (bool right : rightAnswers) {
            drill.next();
            right ? answerRight() : answerWrong();
        }
    }
};

TEST_F(DrillReview, OpensLikeAFileWithEachRecordsVoiceAndAnswerBelongingToItsOwnFile)
{
    openNumbered(2); // a file opened before: the review replaces it
    drill.openReview("Review", records);
    // A review has no file of its own, so the name is empty and each answer has to carry its
    // record's file.
    EXPECT_EQ(drill.fileName(), "");
    EXPECT_EQ(screen().windowCaption, " Kavri Rura - Review");
    EXPECT_EQ(screen().nextText, "START");
    EXPECT_EQ(screen().score->records, 3);
    // One for the file opened first and one for the review, which is reported as an opening too.
    EXPECT_EQ(heard.filesOpened, 2);
    EXPECT_EQ(drill.questionList().toVector(), reviewLines());

    answerInTurn({true, false, true});
    // The folders need not exist, as the scripted devices note the paths without opening them.
    EXPECT_EQ(devices.voices, (Lines{"/lessons/a/v4.ogg", "/lessons/b/v9.ogg", "/lessons/a/v7.ogg"}));
    ASSERT_EQ(heard.judged.size(), 3u);
    EXPECT_TRUE(heard.judged[0].right);
    EXPECT_FALSE(heard.judged[1].right);
    EXPECT_EQ(heard.judged[0].file, "/lessons/a/one.plv");
    EXPECT_EQ(heard.judged[0].recordNumber, 4);
    EXPECT_EQ(heard.judged[1].file, "/lessons/b/two.plv");
    EXPECT_EQ(heard.judged[1].recordNumber, 9);
    EXPECT_EQ(heard.judged[2].recordNumber, 7);
}

TEST_F(DrillReview, ComesBackAtTheEndOfEachDrillAndItsRetryKeepsTheFiles)
{
    drill.openReview("Review", records);
    answerInTurn({true, false, true});
    drill.next(); // the end
    ASSERT_EQ(heard.ended.size(), 1u);
    EXPECT_EQ(drill.questionList().toVector(), reviewLines());
    EXPECT_TRUE(screen().nextEnabled); // a wrong answer is on record

    drill.retryWrongAnswers();
    // Drops the voices of the first round, so that only the retry's single question is compared.
    devices.voices.clear();
    answerInTurn({true});
    // The record keeps its own file through the wrong-answer list: the voice still comes from
    // /lessons/b, and the number is still 9.
    EXPECT_EQ(devices.voices, (Lines{"/lessons/b/v9.ogg"}));
    EXPECT_EQ(heard.judged.back().file, "/lessons/b/two.plv");
    EXPECT_EQ(heard.judged.back().recordNumber, 9);
    drill.next();
    EXPECT_EQ(drill.questionList().toVector(), reviewLines()); // the review again, not a file

    // A file opened ends the review.
    openNumbered(2);
    answerInTurn({true, true});
    drill.next();
    EXPECT_EQ(drill.questionList().count(), 1 + 2 * 11);
    EXPECT_EQ(heard.judged.back().file, "q.plv");
}

TEST_F(DrillReview, ARetryOfAFilesChosenRecordsEndsTheReviewAndBringsThatFileBack)
{
    openNumbered(2); // q.plv
    drill.openReview("Review", records);
    answerInTurn({false});
    LineList chosen({"Chosen"});
    for (const std::string& line : numberedRecord(2).lines())
        chosen.append(line);

    // The retry names q.plv while the review is open, so it has to leave the review as well as
    // replace the list. Its end then reloads q.plv, 1 + 2 * 11 = 23 lines.
    drill.retry("q.plv", chosen, {2});
    EXPECT_EQ(screen().fileTitle, "Plivor   Chosen") << "the review's question is put away";
    answerInTurn({true});
    EXPECT_EQ(heard.judged.back().file, "q.plv");
    EXPECT_EQ(heard.judged.back().recordNumber, 2);
    drill.next(); // the end
    EXPECT_EQ(drill.fileName(), "q.plv");
    EXPECT_EQ(drill.questionList().count(), 1 + 2 * 11) << "the file is back, not the review";
}

} // namespace
