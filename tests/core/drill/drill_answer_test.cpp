// SPDX-License-Identifier: GPL-3.0-or-later
// Building, judging and reopening an answer without any window.

#include "drill_fixture.h"

namespace {

// Plays the drill through its fixture as a user would: open records, go to the next question,
// press pieces, and perhaps reopen or take back. The sentence is judged as soon as its last piece
// is placed. Each test then compares the screen state, and where it matters also the log, the list
// of wrong answers, the sounds and the reported verdicts. Counts and pieces depend on what was
// pressed before, so the order of the calls is part of each test.
const std::string kRightVerdict = cp932::fromUtf8("       正 解");

// "He" + "is" "a" "boy" + ".": "He is a boy." when pressed in order.
Record heIsABoy(const std::string& english)
{
    // The English line is a parameter so that a case can make it differ from the sentence the
    // pieces build. The end "." comes before the start "He" here, and empty strings fill the seven
    // places for pieces.
    return {cp932::fromUtf8("彼は少年です。"), english, {"is", "a", "boy", "", "", "", ""}, ".", "He"};
}

TEST_F(DrillRules, PiecesJoinTheAnswerAndBackspaceTakesThemBackInTurn)
{
    open({heIsABoy("He is a boy.")});
    drill.next();
    EXPECT_FALSE(drill.canTakeBack());
    answer({"is", "a"});
    // answer() completed it: nothing more to take back.
    EXPECT_FALSE(drill.takeBackPiece());
    // Reopening gives a fresh attempt at the same question, with the answer back at "He" and the
    // buttons enabled.
    drill.reopen();

    const Lines steps{"He", "He is", "He is a", "He is a boy"};
    for (const char* piece : {"is", "a", "boy"}) {
        const auto& buttons = screen().pieces;
        // The button is looked up by its text, as its position need not follow the order in the
        // record. Its index is what pressPiece expects.
        const auto place =
            std::find_if(buttons.begin(), buttons.end(), [&](const DrillScreen::Button& b) { return b.text == piece; });
        drill.pressPiece(static_cast<int>(place - buttons.begin()));
        EXPECT_FALSE(place->enabled);
    }
    EXPECT_EQ(screen().answer, steps[3]);
    // Pieces come off newest first, from "He is a boy" back to "He". The start of the sentence is
    // not a piece, so the next call has nothing to take back and returns false.
    for (int step = 2; step >= 0; --step) {
        ASSERT_TRUE(drill.takeBackPiece());
        EXPECT_EQ(screen().answer, steps[static_cast<size_t>(step)]);
    }
    EXPECT_FALSE(drill.takeBackPiece());
    for (const DrillScreen::Button& piece : screen().pieces)
        EXPECT_TRUE(piece.enabled);
}

TEST_F(DrillRules, ClearStartsTheAttemptAgain)
{
    open({heIsABoy("He is a boy.")});
    drill.next();
    drill.pressPiece(0);
    drill.pressPiece(1);
    drill.clearAnswer();

    EXPECT_EQ(screen().answer, "He");
    for (const DrillScreen::Button& piece : screen().pieces)
        EXPECT_TRUE(piece.enabled);
    EXPECT_FALSE(drill.canTakeBack());
    // An attempt cleared before its end does not count as asked.
    EXPECT_EQ(screen().score->asked, 0);
}

TEST_F(DrillRules, AnAnswerIsRightOnlyWhenItEqualsTheEnglishLineByteForByte)
{
    const struct {
        const char* name;
        std::string english;
        bool right;
    } cases[] = {
        {"equal", "He is a boy.", true},
        {"a trailing space", "He is a boy. ", false},
        {"a doubled space", "He is  a boy.", false},
        {"letter case", "he is a boy.", false},
        {"a full-width stop", cp932::fromUtf8("He is a boy．"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the wrong answers grow from case to case, so only the difference is checked.
        // The sounds are cleared instead, and the score expected below starts anew with each
        // opening.
        const int logBefore = results.logLines().count();
        const int wrongBefore = results.wrongAnswers().count();
        devices.cues.clear();
        open({heIsABoy(c.english)});
        drill.next();
        answer({"is", "a", "boy"});

        EXPECT_TRUE(screen().englishShown);
        // After a right answer the verdict takes the place of the English line; after a wrong one
        // the correct sentence is shown there. The copy holds the English in both cases.
        EXPECT_EQ(screen().englishLine, c.right ? kRightVerdict : c.english);
        EXPECT_EQ(screen().englishCopy, c.english);
        EXPECT_EQ(devices.cues, Lines{c.right ? "seikai.wav" : "gotou.wav"});
        // The header of the opening, then the answer's entry.
        const Lines log = results.logLines().toVector();
        // Skips the two header lines the opening has written. What remains is three lines for a
        // right answer, or four for a wrong one, which has the given and the correct sentence.
        const Lines entry(log.begin() + logBefore + 2, log.end());
        const std::string japanese = cp932::fromUtf8("彼は少年です。");
        const Lines rightEntry{cp932::fromUtf8(" ○ ") + japanese, "   He is a boy.", ""};
        const Lines wrongEntry{" X " + japanese, " X He is a boy.", "   " + c.english, ""};
        EXPECT_EQ(entry, c.right ? rightEntry : wrongEntry);
        // A wrong answer adds the whole record, eleven lines.
        EXPECT_EQ(results.wrongAnswers().count() - wrongBefore, c.right ? 0 : 11);
        EXPECT_EQ(screen().score->right, c.right ? 1 : 0);
        EXPECT_EQ(screen().score->wrong, c.right ? 0 : 1);
        EXPECT_EQ(screen().score->percent, c.right ? 100 : 0);
        EXPECT_FALSE(screen().sentenceEndEnabled);
        EXPECT_TRUE(screen().reopenEnabled);
        EXPECT_FALSE(screen().limitBoxEnabled);
        ASSERT_FALSE(heard.judged.empty());
        EXPECT_EQ(heard.judged.back().right, c.right);
        EXPECT_EQ(heard.judged.back().answer, "He is a boy.");
        EXPECT_EQ(heard.judged.back().english, c.english);
        EXPECT_EQ(heard.judged.back().recordNumber, 1);
    }
}

TEST_F(DrillRules, ThePercentageTruncates)
{
    openNumbered(3);
    for (const bool right : {true, true, false}) {
        drill.next();
        right ? answerRight() : answerWrong();
    }
    // Two right out of three are 66.67 percent, shown as 66 and not rounded up to 67.
    EXPECT_EQ(screen().score->percent, 66);
}

TEST_F(DrillRules, ReturnAfterARightVerdictTakesItsCountBack)
{
    // Only a right verdict is withdrawn on reopening. Right twice therefore counts as 1, while a
    // wrong verdict stays: wrong then right gives 1 and 1, wrong twice gives 0 and 2.
    const struct {
        const char* name;
        bool firstRight;
        bool secondRight;
        int right;
        int wrong;
    } cases[] = {
        {"right, then right again", true, true, 1, 0},
        {"wrong, then right", false, true, 1, 1},
        {"wrong, then wrong again", false, false, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openNumbered(2);
        drill.next();
        c.firstRight ? answerRight() : answerWrong();
        drill.reopen();
        EXPECT_EQ(screen().answer, "Answer");
        EXPECT_FALSE(screen().englishShown);
        // The English line already holds the sentence again, though it is hidden until the next
        // verdict.
        EXPECT_EQ(screen().englishLine, "Answer 1 is right.");
        EXPECT_TRUE(screen().sentenceEndEnabled);
        c.secondRight ? answerRight() : answerWrong();

        EXPECT_EQ(drill.correctCount(), c.right);
        EXPECT_EQ(drill.wrongCount(), c.wrong);
        // The question left the drill once; the second record is still to come.
        EXPECT_EQ(drill.activeLines(), 12);
        drill.next();
        EXPECT_EQ(numberOnScreen(), "2");
    }
}

TEST_F(DrillRules, ASecondWrongCompletionRecordsTheQuestionOnScreen)
{
    openNumbered(2);
    drill.next();
    answerWrong();
    drill.reopen();
    answerWrong();

    // The record is added once for each wrong completion, so the same eleven lines follow the
    // title twice.
    Lines expected{"Memo2"};
    for (int time = 0; time < 2; ++time)
        for (const std::string& line : numberedRecord(1).lines())
            expected.push_back(line);
    EXPECT_EQ(results.wrongAnswers().toVector(), expected);
}

TEST_F(DrillRules, ResettingTheScoreDisablesReturnForTheQuestionOnScreen)
{
    openNumbered(2);
    drill.next();
    answerRight();
    drill.resetScore();
    EXPECT_FALSE(screen().reopenEnabled);
    EXPECT_EQ(screen().score->right, 0);
    // All 23 lines are active again, the title and two records, so the answered question is back
    // in the drill.
    EXPECT_EQ(drill.activeLines(), 23);
}

} // namespace
