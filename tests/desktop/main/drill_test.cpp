// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_fixture.h"

#include "data/program_error.h"
#include "main/form1.h"
#include "results/form2.h"
#include "support/text_routes.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The fixture is the running program, with its dialogs, clock, random numbers and sounds replaced
// by scripted or recorded ones. Each test therefore starts from a fresh window and can predict
// each text and draw.
class DrillTest : public testing::Test, public Program {
protected:
    // Ends each line with CRLF, the last one included, to match the written file byte for byte.
    std::string crlf(const Lines& lines)
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        return bytes;
    }

    // The count must not exceed the number of lines, since the start iterator would then lie
    // before the beginning.
    Lines tail(const Lines& lines, size_t count) { return Lines(lines.end() - static_cast<long>(count), lines.end()); }

    std::string summary(const std::string& right, const std::string& asked)
    {
        return "2026/12/15  13:14:15   " + sjis("正答数／出題数  ") + right + " / " + asked;
    }
};

TEST_F(DrillTest, OpenShowsTheTitleAndWaitsForStart)
{
    open(writeQuestionFile("lesson.plv", sjis("第5課"), {numberedRecord(1), numberedRecord(2)}));

    const std::string title = sjis("第5課");
    EXPECT_EQ(form().caption(), " Kavri Rura - " + title);
    EXPECT_EQ(form().Label3->caption(), "Plivor   " + title);
    EXPECT_EQ(form().Label1->caption(), sjis("  ＰＬＩＶＯＲ   『") + title + sjis("』 "));
    EXPECT_EQ(form().Label1->font().pixelSize(), look::pointsToPixels(14));
    EXPECT_EQ(form().soumon->caption(), "2");
    // The limit box starts at the number of records in the file, so the whole file is in play
    // unless the learner changes it.
    EXPECT_EQ(form().ComboBox1->textBytes(), "2");
    // The capitals mark a newly opened file; after a drill has ended the same button reads
    // "Start".
    EXPECT_EQ(form().NEXT->caption(), "START");
    EXPECT_TRUE(form().NEXT->isEnabled());
    EXPECT_FALSE(form().Button3->isEnabled());
    EXPECT_EQ(logLines(), (Lines{"2026/12/15  13:14:15", ""}));
    ASSERT_EQ(test.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(test.dialogs.openRequests[0].filter, QStringLiteral("問題ファイル(*.plv)|*.plv|すべて|*.*"));
    EXPECT_TRUE(test.dialogs.openRequests[0].defaultSuffix.isEmpty());
}

// No file is chosen, so the request is recorded but title, buttons and log must stay as at program
// start.
TEST_F(DrillTest, CancelledOpenChangesNothing)
{
    click(form().BitBtn1);
    EXPECT_EQ(test.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(form().caption(), "Kavri Rura");
    EXPECT_FALSE(form().NEXT->isEnabled());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(DrillTest, ThreeRecordsInListOrderRunToTheEndWithTheListBackInFileOrder)
{
    openNumbered(3);
    // Taken before the first answer, because each answer reorders the live list.
    const LineList fileOrder = drill().questionList();
    const Lines record3 = numberedRecord(3).lines();

    Lines posed;
    for (int question = 1; question <= 3; ++question) {
        click(form().NEXT);
        posed.push_back(form().Label1->caption());
        EXPECT_EQ(form().monsu->caption(), std::to_string(question - 1)) << "NEXT shows the questions before it";
        if (question == 3)
            answerWrong();
        else
            answerRight();
    }
    EXPECT_EQ(posed, (Lines{sjis("問題1"), sjis("問題2"), sjis("問題3")}));
    EXPECT_EQ(drill().questionList().get(1), sjis("問題1")) << "answered records are at the end, in answer order";
    // Each answer takes eleven lines out of play: 34, 23, 12 and finally 1, the title alone.
    EXPECT_EQ(drill().activeLines(), 1);

    click(form().NEXT);

    EXPECT_EQ(form().Label1->caption(), sjis("   終了しました｡"));
    // Two right answers out of three give 200 / 3, cut to 66.
    EXPECT_EQ(form().Label2->caption(), sjis("66 % でした。"));
    EXPECT_EQ(form().monsu->caption(), "3");
    EXPECT_EQ(form().seikai->caption(), "2");
    EXPECT_EQ(form().Label8->caption(), "1");
    EXPECT_EQ(form().pst->caption(), "66");
    EXPECT_TRUE(drill().questionList() == fileOrder);
    EXPECT_EQ(drill().activeLines(), fileOrder.count());

    EXPECT_TRUE(form().NEXT->isEnabled());
    EXPECT_EQ(form().NEXT->caption(), "Start");
    for (TButton* piece : {form().Btn1, form().Btn2, form().Btn3, form().Btn4, form().Btn5, form().Btn6, form().Btn8})
        EXPECT_TRUE(piece->isEnabled());
    // Btn7 is left out of the loop above because it stays locked between drills while the other
    // pieces are released.
    EXPECT_FALSE(form().Btn7->isEnabled());
    EXPECT_EQ(pieceCaptions(), Lines(8, ""));
    EXPECT_FALSE(form().Clear->isEnabled());
    EXPECT_FALSE(form().SpeedButton1->isEnabled());
    EXPECT_FALSE(form().BitBtn5->isEnabled());
    EXPECT_TRUE(form().Button3->isEnabled());
    EXPECT_TRUE(form().ComboBox1->isEnabled());
    EXPECT_TRUE(form().Label4->isHidden());
    EXPECT_EQ(form().Label4->caption(), "");

    EXPECT_TRUE(results().isVisible());
    EXPECT_TRUE(results().Button1->isEnabled());
    EXPECT_TRUE(results().BitBtn3->isEnabled());
    EXPECT_EQ(tail(logLines(), 3), (Lines{summary("2", "3"), "", "2026/12/15"}));
    Lines dame{"Memo2"};
    dame.insert(dame.end(), record3.begin(), record3.end());
    EXPECT_EQ(readBytes("dame.txt"), crlf(dame));
    // This sound belongs to a drill without a wrong answer, and question 3 was answered wrongly.
    EXPECT_TRUE(test.sound.cues.end() == std::find(test.sound.cues.begin(), test.sound.cues.end(), "Tada.wav"));

    // Start again without closing the results window: the wrong answers go on.
    click(form().NEXT);
    EXPECT_EQ(form().Label1->caption(), sjis("問題1"));
    EXPECT_EQ(form().monsu->caption(), "0");
    EXPECT_EQ(form().seikai->caption(), "0");
    EXPECT_EQ(form().Label8->caption(), "1");
}

// With no wrong answer there is nothing to repeat, so the start button and the two results buttons
// checked here are locked, and going on needs a newly opened file. The file of wrong answers is
// still written, with only its title line.
TEST_F(DrillTest, ADrillWithoutWrongAnswersCelebratesAndNeedsOpenForTheNext)
{
    openNumbered(1);
    click(form().NEXT);
    answerRight();
    click(form().NEXT);

    EXPECT_EQ(form().Label1->caption(), sjis("   おめでとうございます。 正解率：100 %"));
    EXPECT_EQ(form().Label2->caption(), sjis("100 % でした。"));
    EXPECT_EQ(test.sound.cues, (Lines{"seikai.wav", "Tada.wav"}));
    EXPECT_FALSE(form().NEXT->isEnabled());
    EXPECT_EQ(form().NEXT->caption(), "Start");
    EXPECT_FALSE(form().Button3->isEnabled());
    EXPECT_FALSE(results().Button1->isEnabled());
    EXPECT_FALSE(results().BitBtn3->isEnabled());
    EXPECT_TRUE(results().isVisible());
    EXPECT_EQ(readBytes("dame.txt"), "Memo2\r\n");
    EXPECT_EQ(tail(logLines(), 3), (Lines{summary("1", "1"), "", "2026/12/15"}));
}

// Only the title line is active, so the first start finds no question and goes straight to the
// end. With no question asked the percentage is 0, not a division by zero.
TEST_F(DrillTest, AFileWithoutRecordsEndsAtTheFirstStart)
{
    open(writeQuestionFile("title-only.plv", "Only a title", {}));
    click(form().NEXT);

    EXPECT_EQ(form().Label1->caption(), sjis("   終了しました｡"));
    EXPECT_EQ(form().Label2->caption(), sjis("0 % でした。"));
    EXPECT_EQ(form().monsu->caption(), "0");
}

// A draw is reduced by the number of records still in play, not by the number in the file. Taken
// modulo five, 7 would pick the third record, which the limit of two rules out.
TEST_F(DrillTest, RandomOrderUnderALimitOfTwoPosesOnlyTheFirstTwoRecords)
{
    openNumbered(5);
    form().N3->action()->trigger();
    ASSERT_FALSE(form().N3->checked());
    typeLimit("2");
    test.random.draws = {7, 4}; // 7 mod 2 picks the second record; then only one is left

    Lines posed;
    for (int question = 0; question < 2; ++question) {
        click(form().NEXT);
        posed.push_back(form().Label1->caption());
        answerWrong();
    }
    click(form().NEXT);

    EXPECT_EQ(posed, (Lines{sjis("問題2"), sjis("問題1")}));
    EXPECT_EQ(form().Label1->caption(), sjis("   終了しました｡"));
    EXPECT_EQ(form().monsu->caption(), "2");
    // Both draws are used up, so a number is drawn even when only one record is left to choose.
    EXPECT_TRUE(test.random.draws.empty());
}

// A text that yields no number, zero or a negative number leaves no record in play, so the first
// start ends the drill without posing a question.
TEST_F(DrillTest, LimitTextsWithoutAPositiveNumberEndTheDrillAtOnce)
{
    for (const char* text : {"abc", "0", "-3"}) {
        SCOPED_TRACE(text);
        Program window;
        window.openNumbered(2);
        window.typeLimit(text);
        window.click(window.form().NEXT);
        EXPECT_EQ(window.form().Label1->caption(), sjis("   終了しました｡"));
        EXPECT_EQ(window.form().monsu->caption(), "0");
    }
}

TEST_F(DrillTest, ALimitAppliesToTheDrillUntilTheResultsWindowCloses)
{
    openNumbered(3);
    form().ComboBox1->setCurrentIndex(0); // chooses "10" from the list
    EXPECT_EQ(drill().activeLines(), 34) << "a limit above the record count keeps every record";
    // Reads as 2, because the leading space and the letter after the digit are ignored. Two
    // records and the title make 23 active lines.
    typeLimit(" 2x");
    EXPECT_EQ(drill().activeLines(), 23);

    for (int question = 0; question < 2; ++question) {
        click(form().NEXT);
        answerWrong();
    }
    click(form().NEXT);
    EXPECT_EQ(form().monsu->caption(), "2");
    EXPECT_EQ(drill().activeLines(), 23) << "the end of the drill applies the limit again";

    results().close();
    // Closing the results window drops the limit, so the next drill poses the three records again.
    EXPECT_EQ(drill().activeLines(), 34);
    Lines posed;
    for (int question = 0; question < 3; ++question) {
        click(form().NEXT);
        posed.push_back(form().Label1->caption());
        answerRight();
    }
    EXPECT_EQ(posed, (Lines{sjis("問題1"), sjis("問題2"), sjis("問題3")}));
}

// Posing a question does not lock the box; the first answer does. From then on the number of
// records in play cannot change under a running score.
TEST_F(DrillTest, TheLimitBoxIsLockedFromTheFirstAnswerUntilTheDrillEnds)
{
    openNumbered(2);
    click(form().NEXT);
    EXPECT_TRUE(form().ComboBox1->isEnabled());
    answerWrong();
    EXPECT_FALSE(form().ComboBox1->isEnabled());
    click(form().NEXT);
    answerRight();
    click(form().NEXT);
    EXPECT_TRUE(form().ComboBox1->isEnabled());
}

// Pieces r<n>c1..r<n>c7 and the sentence end e<n>, so every deal can be read.
Record layoutRecord(int n)
{
    const std::string r = "r" + std::to_string(n);
    // The stored sentence "E" can never equal an answer made from these pieces, so each question
    // ends as a wrong one and leaves the drill.
    return {"J" + std::to_string(n),
            "E",
            {r + "c1", r + "c2", r + "c3", r + "c4", r + "c5", r + "c6", r + "c7"},
            "e" + std::to_string(n),
            ""};
}

// Captions of Btn1..Btn6, Btn8 and Btn7 for each of the three deals.
Lines dealt(int n, int column)
{
    const std::string r = "r" + std::to_string(n) + "c";
    const std::string end = "e" + std::to_string(n);
    // Each row lists the piece shown by each button. In the first deal Btn1 shows piece 5 and Btn2
    // piece 4, while the sentence end is on Btn7 in each deal.
    switch (column) {
    case 1:
        return {r + "5", r + "4", r + "7", r + "2", r + "6", r + "1", r + "3", end};
    case 2:
        return {r + "7", r + "2", r + "1", r + "3", r + "6", r + "5", r + "4", end};
    default:
        return {r + "1", r + "2", r + "3", r + "4", r + "6", r + "5", r + "7", end};
    }
}

// The deal follows a number sequence that starts with the program, so the expected values hold
// only if nothing has been dealt before. Among the six listed values, each from the third on is
// the sum of the two before it plus 17: 7073 + 8365 + 17 = 15455.
TEST_F(DrillTest, TheLayoutSequenceDealsThePiecesFromTheProgramsStart)
{
    std::vector<Record> records;
    for (int n = 1; n <= 28; ++n)
        records.push_back(layoutRecord(n));
    open(writeQuestionFile("layouts.plv", "Layouts", records));

    std::vector<int32_t> values;
    for (int n = 1; n <= 28; ++n) {
        click(form().NEXT);
        values.push_back(drill().lastLayout());
        // The first six values leave 2, 1, 2, 2, 0, 1; the 28th is the first
        // negative one and takes the third deal.
        const int expectedColumn[] = {2, 1, 2, 2, 3, 1};
        if (n <= 6) {
            EXPECT_EQ(pieceCaptions(), dealt(n, expectedColumn[n - 1])) << "question " << n;
        }
        if (n == 28) {
            EXPECT_EQ(pieceCaptions(), dealt(n, 3));
        }
        // Clicking the sentence end alone completes the answer, which is enough to move on to the
        // next question.
        click(form().Btn7);
    }
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + 6),
              (std::vector<int32_t>{7073, 8365, 15455, 23837, 39309, 63163}));
    // Continued by the same rule, the 28th value would be 2,507,052,029. That is above the 32-bit
    // maximum of 2,147,483,647, so it wraps to a negative number. The index counts from zero,
    // hence 27.
    const auto firstNegative = std::find_if(values.begin(), values.end(), [](int32_t v) { return v < 0; });
    EXPECT_EQ(firstNegative - values.begin(), 27);
}

// Question 1 has been answered and question 2 is on screen when the score is reset. The list then
// stands as 2 3 1 with all 34 lines active, and the drill goes on in that order without going back
// to file order.
TEST_F(DrillTest, ClosingTheResultsWindowMidDrillPutsAskedRecordsBackInPlay)
{
    openNumbered(3);
    click(form().NEXT);
    answerRight();
    click(form().NEXT);
    results().close();
    EXPECT_EQ(form().monsu->caption(), "0");
    EXPECT_EQ(form().seikai->caption(), "0");
    EXPECT_EQ(form().pst->caption(), "0");
    EXPECT_EQ(form().Label8->caption(), "0");
    EXPECT_EQ(form().soumon->caption(), "3");
    EXPECT_EQ(drill().activeLines(), 34);

    Lines posed{form().Label1->caption()};
    answerRight();
    for (int question = 0; question < 2; ++question) {
        click(form().NEXT);
        posed.push_back(form().Label1->caption());
        answerRight();
    }
    EXPECT_EQ(posed, (Lines{sjis("問題2"), sjis("問題3"), sjis("問題1")}))
        << "the record answered before the reset comes up again behind the others";
}

TEST_F(DrillTest, AQuestionAnsweredAfterTheResultsWindowClosedLeavesTheDrillItself)
{
    // Closing the results window while a question is on screen puts every
    // record back in play; answering that question then must take it, and no
    // record still waiting, out of the drill.
    openNumbered(3);
    form().N3->action()->trigger(); // random order
    // 1 modulo three records picks the second. Once that one is answered, each 0 picks the first
    // record still waiting, so 1 and then 3 must follow.
    test.random.draws = {1, 0, 0};
    click(form().NEXT);
    ASSERT_EQ(form().Label1->caption(), sjis("問題2"));
    results().close();
    answerRight();

    Lines posed;
    for (int question = 0; question < 2; ++question) {
        click(form().NEXT);
        posed.push_back(form().Label1->caption());
        answerRight();
    }
    EXPECT_EQ(posed, (Lines{sjis("問題1"), sjis("問題3")}));
    click(form().NEXT);
    EXPECT_EQ(form().NEXT->caption(), "Start") << "the drill ends after the three records";
}

// The parameter is true for a file that does not exist and false for one that exists but is empty.
class FailedOpenTest : public DrillTest, public testing::WithParamInterface<bool> {};

TEST_P(FailedOpenTest, LeavesTheDrillAsItWas)
{
    const bool missingFile = GetParam();
    openNumbered(2);
    click(form().NEXT);
    answerWrong();
    const LineList questions = drill().questionList();
    const std::string fileName = drill().fileName();
    const Lines log = logLines();

    const std::string badPath = folder.file(missingFile ? "missing.plv" : "empty.plv");
    if (!missingFile)
        writeBytes(badPath, "");
    open(badPath);

    const QString expectedError = missingFile ? QString::fromStdString(cannotOpenError(badPath).what())
                                              : QString::fromStdString(listIndexError(0).what());
    EXPECT_EQ(test.errors.texts, QStringList{expectedError});
    // Both failures must come before any of the running drill is replaced, so the questions, file
    // name, score and log are compared with what was saved before the attempt.
    EXPECT_TRUE(drill().questionList() == questions);
    EXPECT_EQ(drill().fileName(), fileName);
    EXPECT_EQ(form().caption(), " Kavri Rura - Numbers");
    EXPECT_EQ(form().Label1->caption(), sjis("問題1"));
    EXPECT_TRUE(form().NEXT->isEnabled());
    EXPECT_TRUE(form().SpeedButton1->isEnabled());
    EXPECT_EQ(form().monsu->caption(), "1");
    EXPECT_EQ(form().Label8->caption(), "1");
    EXPECT_EQ(logLines(), log);

    // The drill goes on and its end reloads the good file.
    click(form().NEXT);
    answerRight();
    click(form().NEXT);
    EXPECT_EQ(form().Label1->caption(), sjis("   終了しました｡"));
    // The end of the drill reads the file again by its stored name. Had the failed attempt
    // replaced that name, a second error would appear here.
    EXPECT_EQ(test.errors.texts.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(MissingOrEmpty, FailedOpenTest, testing::Bool());

// Opening a file resets the score and the limit at once, but the answer on screen stays readable
// until the next start. It belongs to the old file, so its pieces and the clear button stay
// locked.
TEST_F(DrillTest, OpenAfterAnAnswerKeepsTheAnswerUntilStart)
{
    openNumbered(2);
    click(form().NEXT);
    answer({"1", "is"});
    const std::string answerShown = form().Label2->caption();

    open(writeQuestionFile("other.plv", "Other", {numberedRecord(7)}));

    EXPECT_EQ(form().Label2->caption(), answerShown);
    EXPECT_TRUE(form().BitBtn5->isEnabled());
    EXPECT_FALSE(form().Clear->isEnabled());
    EXPECT_FALSE(form().SpeedButton1->isEnabled()) << "nothing may be judged against the new file's empty score";
    for (TButton* button :
         {form().Btn1, form().Btn2, form().Btn3, form().Btn4, form().Btn5, form().Btn6, form().Btn7, form().Btn8})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(form().Label4->caption(), "");
    EXPECT_EQ(form().soumon->caption(), "1");
    EXPECT_EQ(form().Label8->caption(), "0");
    EXPECT_TRUE(form().ComboBox1->isEnabled());
    EXPECT_EQ(form().NEXT->caption(), "START");
}

// The question count is what the learner put into the box, by whatever route:
// the box never completes it from its list ("3" is not "30").
TEST(QuestionCountBox, TakesOnlyWhatIsEnteredByEveryRoute)
{
    // Each route puts the same single character into the box by a different path through Qt, since
    // a completion stopped for key presses could still happen for pasted or composed text.
    const std::pair<const char*, std::function<void(QLineEdit*)>> routes[] = {
        {"keys", [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_3); }},
        {"input method", [](QLineEdit* edit) { commitThroughInputMethod(edit, QStringLiteral("3")); }},
        {"paste", [](QLineEdit* edit) { pasteWithKeys(edit, QStringLiteral("3")); }},
        {"accessibility", [](QLineEdit* edit) { replaceThroughAccessibility(edit, QStringLiteral("3")); }},
    };
    for (const auto& [name, enter] : routes) {
        SCOPED_TRACE(name);
        Program window;
        window.openNumbered(5);
        // The box would complete only what is entered while it has the focus.
        QApplication::setActiveWindow(&window.form());
        QLineEdit* edit = window.form().ComboBox1->lineEdit();
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        // The box already holds the record count 5, so it is selected for the new text to replace
        // it and not to make "53" or "35".
        edit->selectAll();

        enter(edit);

        EXPECT_EQ(window.form().ComboBox1->textBytes(), "3");
        // Three records and the title are 1 + 3 * 11 = 34 lines. Completed to "30", the limit
        // would exceed the five records and leave 56 lines active.
        EXPECT_EQ(window.drill().activeLines(), 34) << "three records in play";
    }
}

} // namespace
