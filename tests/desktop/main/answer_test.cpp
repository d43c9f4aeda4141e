// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_fixture.h"

#include "main/form1.h"
#include "results/form2.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Takes the parts in the order a learner meets them and stores them in the order of Record, where
// the sentence end comes before the start. Slots of choices without a piece stay empty. std::copy
// checks no bounds, so pieces must not outnumber those slots.
Record recordOf(const std::string& english, const std::string& start, const Lines& pieces, const std::string& end,
                const std::string& japanese = "J")
{
    Record record{japanese, english, {}, end, start};
    std::copy(pieces.begin(), pieces.end(), record.choices.begin());
    return record;
}

// Opens a file holding these records and poses the first.
void startDrill(Program& window, const std::vector<Record>& records)
{
    window.open(window.writeQuestionFile("q.plv", "T", records));
    window.click(window.form().NEXT);
}

// One row of the joining table: the pieces are clicked in the given order, then the sentence end,
// and the label must read exactly as expected. The description names the row when a check fails.
struct JoiningCase {
    const char* what;
    std::string sentenceStart;
    Lines pieces;
    std::string sentenceEnd;
    std::string expected;
};

// A piece is joined with a space before it, except one that is exactly "." or "?", so "Is", "it",
// "you", "?", "." gives "Is it you?.". With an empty start the first piece with text still gets
// its space and a capital where it begins with a small letter. The sentence end is added as it
// stands, with no space and no capital.
TEST(Answer, PiecesJoinByTheJoiningRule)
{
    const std::vector<JoiningCase> cases{
        {"empty start: leading space, capital", "", {"he", "is", "a"}, " boy.", " He is a boy."},
        {"start given: nothing capitalised", "He", {"is", "a"}, " boy.", "He is a boy."},
        {"full stop and question mark without space", "Is", {"it", "you", "?", "."}, "", "Is it you?."},
        {"other marks with a space", "Wow", {"?!", "...", ". "}, "", "Wow ?! ... . "},
        {"empty piece adds nothing", "", {"", "yes"}, "", " Yes"},
        {"first piece a full stop", "", {"."}, "", " ."},
        {"first piece a digit", "", {"3 cats", "run"}, "", " 3 cats run"},
        {"first piece double-byte", "", {sjis("あい")}, "", " " + sjis("あい")},
        {"first piece half-width katakana", "", {sjis("ｱｲ")}, "", " " + sjis("ｱｲ")},
        {"sentence end first", "he", {}, " went.", "he went."},
    };
    for (const JoiningCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a program of its own, so no deal, score or log carries over from the row
        // before.
        Program window;
        startDrill(window, {recordOf("E", c.sentenceStart, c.pieces, c.sentenceEnd)});
        EXPECT_EQ(window.form().Label2->caption(), c.sentenceStart);
        for (const std::string& piece : c.pieces) {
            // The deal changes from question to question, so a button is found by its caption and
            // not by its place.
            TButton* button = window.pieceButton(piece);
            window.click(button);
            EXPECT_FALSE(button->isEnabled());
        }
        // Btn7 carries the sentence end in each deal, and clicking it completes the answer.
        window.click(window.form().Btn7);
        EXPECT_EQ(window.form().Label2->caption(), c.expected);
    }
}

// The fixture is itself the program under test, so tests call form(), drill() and click()
// directly. It adds one sample record and builders for the log entries that record should produce.
class AnswerTest : public testing::Test, public Program {
protected:
    const std::string japanese = sjis("彼は少年です。");
    // Uses the member above, which must stay declared first because members are initialised in
    // declaration order. The part after the slash names a voice file; it belongs to the record but
    // is not printed in the log.
    const Record boy = recordOf("He is a boy.", "He", {"is", "a"}, " boy.", japanese + "/boy.wav");

    // The time comes from the test's fixed clock, so the text can be compared exactly.
    Lines header() { return {"2026/12/15  13:14:15", ""}; }
    Lines withHeader(const Lines& lines)
    {
        Lines all = header();
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    }
    Lines rightEntry(const std::string& answer) { return {sjis(" ○ ") + japanese, "   " + answer, ""}; }
    // Both the Japanese and the given answer are marked, and the right sentence follows unmarked.
    // That sentence is fixed here, so this helper fits only the sample record.
    Lines wrongEntry(const std::string& answer) { return {" X " + japanese, " X " + answer, "   He is a boy.", ""}; }
    void expectAllAnswerButtonsDisabled()
    {
        for (TButton* button :
             {form().Btn1, form().Btn2, form().Btn3, form().Btn4, form().Btn5, form().Btn6, form().Btn7, form().Btn8})
            EXPECT_FALSE(button->isEnabled());
    }
};

// The start "He", the two pieces and the end " boy." join to the stored sentence, so one answer
// out of one question gives 100 percent. The list of wrong answers keeps only its title line.
TEST_F(AnswerTest, ARightAnswerShowsTheVerdictAndCountsIt)
{
    startDrill(*this, {boy});
    answer({"is", "a"});

    EXPECT_FALSE(form().Label4->isHidden());
    EXPECT_EQ(form().Label4->caption(), sjis("       正 解"));
    EXPECT_EQ(form().Label7->caption(), "He is a boy.");
    EXPECT_EQ(form().seikai->caption(), "1");
    EXPECT_EQ(form().monsu->caption(), "1");
    EXPECT_EQ(form().pst->caption(), "100");
    EXPECT_EQ(form().Label8->caption(), "0");
    EXPECT_EQ(test.sound.cues, Lines{"seikai.wav"});
    EXPECT_EQ(logLines(), withHeader(rightEntry("He is a boy.")));
    EXPECT_EQ(wrongAnswerLines(), Lines{"Memo2"});
    expectAllAnswerButtonsDisabled();
    EXPECT_TRUE(form().SpeedButton1->isEnabled());
    EXPECT_TRUE(form().NEXT->isEnabled());
    EXPECT_TRUE(form().BitBtn5->isEnabled());
    EXPECT_FALSE(form().Clear->isEnabled());
    EXPECT_FALSE(form().ComboBox1->isEnabled());
}

TEST_F(AnswerTest, AWrongAnswerShowsTheSentenceAndCopiesTheRecord)
{
    startDrill(*this, {boy});
    answer({"a", "is"});

    EXPECT_FALSE(form().Label4->isHidden());
    // After a wrong answer this label shows the right sentence in place of the verdict text.
    EXPECT_EQ(form().Label4->caption(), "He is a boy.");
    EXPECT_EQ(form().Label8->caption(), "1");
    EXPECT_EQ(form().seikai->caption(), "0");
    EXPECT_EQ(form().pst->caption(), "0");
    EXPECT_EQ(test.sound.cues, Lines{"gotou.wav"});
    EXPECT_EQ(logLines(), withHeader(wrongEntry("He a is boy.")));
    Lines expected{"Memo2"};
    const Lines record = boy.lines();
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(wrongAnswerLines(), expected) << "the record goes over whole, voice part included";
    expectAllAnswerButtonsDisabled();
}

// The joined answer is "He is a boy.", twelve bytes long, and each stored sentence differs from it
// slightly. A trailing space makes thirteen bytes, and the full-width stop takes two bytes in
// Shift_JIS, so neither is equal.
TEST(Answer, OnlyAByteForByteEqualAnswerIsRight)
{
    const std::vector<std::pair<const char*, std::string>> nearMisses{
        {"trailing space", "He is a boy. "},
        {"doubled space", "He is  a boy."},
        {"letter case", "he is a boy."},
        {"full-width full stop", "He is a boy" + sjis("．")},
    };
    for (const auto& [what, english] : nearMisses) {
        SCOPED_TRACE(what);
        Program window;
        startDrill(window, {recordOf(english, "He", {"is", "a"}, " boy.")});
        window.answer({"is", "a"});
        EXPECT_EQ(window.form().Label8->caption(), "1");
        EXPECT_EQ(window.form().Label4->caption(), english);
    }
}

// Only a completed answer counts. Clearing after one piece brings the start text and the buttons
// back and leaves score and log as they were.
TEST_F(AnswerTest, ClearStartsTheAttemptAgain)
{
    startDrill(*this, {boy});
    click(pieceButton("a"));
    click(form().Clear);

    EXPECT_EQ(form().Label2->caption(), "He");
    for (TButton* button :
         {form().Btn1, form().Btn2, form().Btn3, form().Btn4, form().Btn5, form().Btn6, form().Btn7, form().Btn8})
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(form().monsu->caption(), "0");
    EXPECT_EQ(logLines(), header());

    answer({"is", "a"});
    EXPECT_EQ(form().Label4->caption(), sjis("       正 解"));
}

// Return lowers the correct count so that a second right answer gives 1 and not 2. The log is not
// rolled back: the first entry stays, and the second attempt adds another below it.
TEST_F(AnswerTest, ReturnAfterARightVerdictTakesTheCountBack)
{
    startDrill(*this, {boy});
    answer({"is", "a"});
    click(form().SpeedButton1);

    EXPECT_EQ(drill().correctCount(), 0);
    EXPECT_EQ(form().seikai->caption(), "0");
    EXPECT_EQ(form().pst->caption(), "0");
    EXPECT_EQ(form().Label2->caption(), "He");
    EXPECT_TRUE(form().Label4->isHidden());
    // The hidden label already holds the right sentence, so the verdict text is gone before the
    // next attempt.
    EXPECT_EQ(form().Label4->caption(), "He is a boy.");
    for (TButton* button :
         {form().Btn1, form().Btn2, form().Btn3, form().Btn4, form().Btn5, form().Btn6, form().Btn7, form().Btn8})
        EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(form().Clear->isEnabled());
    EXPECT_FALSE(form().SpeedButton1->isEnabled());
    EXPECT_TRUE(form().NEXT->isEnabled());
    EXPECT_TRUE(form().BitBtn5->isEnabled());
    EXPECT_FALSE(form().ComboBox1->isEnabled());
    EXPECT_EQ(logLines(), withHeader(rightEntry("He is a boy.")));

    answer({"is", "a"});
    EXPECT_EQ(drill().correctCount(), 1);
    EXPECT_EQ(form().seikai->caption(), "1");
    EXPECT_EQ(form().pst->caption(), "100");
    Lines twice = rightEntry("He is a boy.");
    const Lines again = rightEntry("He is a boy.");
    twice.insert(twice.end(), again.begin(), again.end());
    EXPECT_EQ(logLines(), withHeader(twice));
}

// Unlike a right verdict, a wrong one is not taken back. The percentage divides right answers by
// questions asked, not by verdicts given: one right answer to one question is 100, although a
// wrong one was counted too.
TEST_F(AnswerTest, ReturnAfterAWrongVerdictCountsBothAnswers)
{
    startDrill(*this, {boy});
    answer({"a", "is"});
    click(form().SpeedButton1);
    EXPECT_EQ(form().Label8->caption(), "1");
    EXPECT_EQ(form().Label4->caption(), "He is a boy.");

    answer({"is", "a"});
    EXPECT_EQ(drill().correctCount(), 1);
    EXPECT_EQ(drill().wrongCount(), 1);
    EXPECT_EQ(form().pst->caption(), "100");
}

TEST_F(AnswerTest, ASecondCompletionAfterReturnStaysWithTheQuestionOnScreen)
{
    openNumbered(3);
    click(form().NEXT);
    answerWrong();
    click(form().SpeedButton1);
    answerWrong();

    // Three records make 34 active lines including the title, and the first answer takes eleven
    // away. The second answer to the same question must not take another eleven, or a question
    // still waiting would be lost.
    EXPECT_EQ(drill().activeLines(), 23) << "the question left the drill once";
    EXPECT_EQ(drill().wrongCount(), 2);
    Lines expected{"Memo2"};
    // Each wrong completion copies the record, so answering the same question wrongly twice lists
    // it twice.
    for (int copy = 0; copy < 2; ++copy) {
        const Lines record = numberedRecord(1).lines();
        expected.insert(expected.end(), record.begin(), record.end());
    }
    EXPECT_EQ(wrongAnswerLines(), expected);

    Lines posed;
    for (int question = 0; question < 2; ++question) {
        click(form().NEXT);
        posed.push_back(form().Label1->caption());
        answerRight();
    }
    EXPECT_EQ(posed, (Lines{sjis("問題2"), sjis("問題3")}));
    click(form().NEXT);
    EXPECT_EQ(form().monsu->caption(), "3");
}

// Each letter of a pattern answers one question, R rightly and W wrongly. Two right answers out of
// three are 200 / 3 = 66.67, shown as 66 and not rounded up to 67.
TEST(Answer, PercentageTruncates)
{
    const std::vector<std::pair<std::string, std::string>> drills{{"RRW", "66"}, {"W", "0"}, {"RRRR", "100"}};
    for (const auto& [pattern, percentage] : drills) {
        SCOPED_TRACE(pattern);
        Program window;
        window.openNumbered(static_cast<int>(pattern.size()));
        for (char verdict : pattern) {
            window.click(window.form().NEXT);
            if (verdict == 'R')
                window.answerRight();
            else
                window.answerWrong();
        }
        EXPECT_EQ(window.form().pst->caption(), percentage);
    }
}

TEST_F(AnswerTest, ClosingTheResultsWindowLocksReturnAndAnAnswerWithNoQuestionCountedScoresZero)
{
    openNumbered(2);
    click(form().NEXT);
    answerRight();
    results().close();
    // Closing the results window clears the score, so Return has no count left to take back.
    EXPECT_FALSE(form().SpeedButton1->isEnabled());

    click(form().NEXT);
    results().close(); // with the second question on screen
    answerRight();
    // The reset also cleared the number of questions asked, and answering the question on screen
    // does not raise it again. The right answer still counts, so the percentage meets 1 out of 0
    // and must give 0 and not divide.
    EXPECT_EQ(form().monsu->caption(), "0");
    EXPECT_EQ(form().seikai->caption(), "1");
    EXPECT_EQ(form().pst->caption(), "0");
}

} // namespace
