// SPDX-License-Identifier: GPL-3.0-or-later
// Reviews through the program: 今日の復習 under a clock moved on, the reviews
// ahead in the progress window, the retention dialog.
#include "drill/drill.h"
#include "drill/drill_listener.h"
#include "history/fsrs.h"
#include "main/form1.h"
#include "progress/progress_window.h"
#include "progress/retention_dialog.h"
#include "support/program_fixture.h"
#include "support/time_zone.h"
#include "toolkit/display_text.h"
#include "toolkit/due_chart.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Follows answers until their records come due again, by moving the clock and asking the program
// for the day's reviews. Each test starts after one finished drill with record 1 wrong and records
// 2 and 3 right, which makes record 1 due after one day and the others after two. reviewed() opens
// the review through the menu and reads back the list it loaded. Opening it answers nothing, so
// the records stay due until a test drills them.
constexpr int64_t Day = 24LL * 60 * 60 * 1000;

// The fixture listens to the drill itself, to learn whether the menu item opened a list. The list
// alone cannot tell, since one is already loaded from the first drill.
class Reviews : public testing::Test, private DrillListener {
protected:
    // On the fixture's first day (17:00 in Tokyo), drills a file of three
    // records once: record 1 wrong, records 2 and 3 right.
    Reviews()
    {
        program.drill().addListener(*this);
        program.openNumbered(3);
        // The first click starts the drill. Each click in the loop follows an answer, and the
        // third of them ends the drill.
        program.click(program.form().NEXT);
        for (bool right : {false, true, true}) {
            right ? program.answerRight() : program.answerWrong();
            program.click(program.form().NEXT);
        }
    }
    // The body runs before the members are destroyed, so the drill still exists here. Leaving the
    // listener in would let the program call a fixture that is half gone while it closes.
    ~Reviews() override { program.drill().removeListener(*this); }

    // Counted from the first day, not from the present time: 20 and then 21 moves the clock by one
    // day the second time.
    void moveClockDays(int days) { program.test.clock.milliseconds = firstDay + days * Day; }

    // The records 今日の復習 opened, by their English lines; none when it opened nothing.
    std::vector<std::string> reviewed()
    {
        // Compared with the count afterwards. Its own value does not matter, and it is already
        // above zero from the file opened in the constructor.
        const int before = listsOpened;
        program.form().Review1->performClick();
        std::vector<std::string> english;
        if (listsOpened == before)
            return english;
        const LineList& list = program.drill().questionList();
        // English lines stand at 2, 13, 24 and so on, one for each record of 11 lines.
        for (int line = 2; line < list.count(); line += 11)
            english.push_back(list.get(line));
        return english;
    }

    void questionFileOpened() override { ++listsOpened; }

    int listsOpened = 0;
    // Declared before program so that the time zone is set before the program starts and outlives
    // it. Where a day begins, and so what is due, depends on the zone.
    ScopedTimeZone tokyo{"Asia/Tokyo"};
    Program program;
    // Must come after program, since members are initialised in the order they are declared and
    // this one reads its clock.
    const int64_t firstDay = program.test.clock.milliseconds;
};

TEST_F(Reviews, TheNextDayTheRecordAnsweredWrongIsDueAndThirtyDaysOnAllAre)
{
    moveClockDays(1);
    EXPECT_EQ(reviewed(), (std::vector<std::string>{"Answer 1 is right."}));
    EXPECT_EQ(toDisplay(program.form().caption()), QStringLiteral(" Kavri Rura - 今日の復習"));
    EXPECT_TRUE(program.form().NEXT->isEnabled());

    // The review opened on day 1 was not answered, so record 1 is still due along with the other
    // two.
    moveClockDays(30);
    EXPECT_EQ(reviewed(), (std::vector<std::string>{"Answer 1 is right.", "Answer 2 is right.", "Answer 3 is right."}));
    // The message that nothing is due belongs to an empty review, and neither of these was empty.
    EXPECT_TRUE(program.test.dialogs.messages.isEmpty());
    EXPECT_TRUE(program.test.errors.texts.isEmpty());
}

TEST_F(Reviews, AReviewAnsweredRightIsNotDueAgainTheSameDayAndTheMessageSaysWhenTheNextIs)
{
    // The same day: nothing due yet, and the first review is the next day.
    EXPECT_TRUE(reviewed().empty());
    ASSERT_EQ(program.test.dialogs.messages.size(), 1);
    EXPECT_EQ(program.test.dialogs.messages[0],
              QStringLiteral("今日復習する文はありません。\n\n次の復習は 2027/01/16 (1 日後) です。"));

    // Record 1 is the only one due, so one answer finishes this review.
    moveClockDays(1);
    ASSERT_EQ(reviewed().size(), 1u);
    program.click(program.form().NEXT); // START
    program.answerRight();
    program.click(program.form().NEXT); // the end
    // The right answer moves record 1 to a later day. Asking again the same day opens nothing and
    // gives the second message.
    EXPECT_TRUE(reviewed().empty());
    EXPECT_EQ(program.test.dialogs.messages.size(), 2);
}

TEST_F(Reviews, TheQuestionCountLimitTakesTheMostOverdueOfTheReview)
{
    moveClockDays(30);
    ASSERT_EQ(reviewed().size(), 3u);
    EXPECT_EQ(program.form().ComboBox1->textBytes(), "3"); // proposed, as for a file
    // Typed before the drill starts, so that it limits this drill.
    program.typeLimit("1");
    program.click(program.form().NEXT);
    // On day 30 record 1 is 29 days overdue and the others 28, so the single place goes to record
    // 1.
    EXPECT_EQ(program.drill().screen().englishCopy, "Answer 1 is right."); // due since day 1
    program.answerRight();
    program.click(program.form().NEXT);
    // The drill is over after one question although the list holds three records.
    EXPECT_EQ(program.drill().screen().score->asked, 1); // the end
}

TEST_F(Reviews, WithTheHistoryOffTheReviewIsUnavailable)
{
    // The first drill is already recorded, so all three records would be due on day 30 if the
    // history were on.
    program.form().N5->performClick();
    EXPECT_FALSE(program.form().Review1->action()->isEnabled());
    moveClockDays(30);
    EXPECT_TRUE(reviewed().empty());
    // The disabled item does nothing at all: it does not even say that there is nothing to review.
    EXPECT_TRUE(program.test.dialogs.messages.isEmpty());
}

TEST_F(Reviews, TheProgressWindowShowsTheReviewsAhead)
{
    program.form().History1->performClick();
    TProgressWindow& window = *program.app.history.window();
    ASSERT_NE(window.dueChart(), nullptr) << "the chart module did not load";
    // Record 1 is due tomorrow, records 2 and 3 the day after; all remembered today.
    std::vector<int64_t> expected(30, 0);
    // The index is the number of days from today, with today at 0.
    expected[1] = 1;
    expected[2] = 2;
    EXPECT_EQ(window.dueChart()->shownCounts(), expected);
    // None today, then 1 + 2 = 3 in the seven days from tomorrow.
    EXPECT_EQ(window.Reviews->text(),
              QStringLiteral("復習　今日 0 文　明日から 7 日間 3 文　(すべての問題ファイルで今日 0 文)　"
                             "今日思い出せる見込み 平均 100 %"));
    // The table lists missed records, so records 2 and 3 are not in it although they have reviews
    // ahead.
    ASSERT_EQ(window.MissedTable->rowCount(), 1);
    EXPECT_EQ(window.MissedTable->horizontalHeaderItem(4)->text(), QStringLiteral("次の復習"));
    EXPECT_EQ(window.MissedTable->item(0, 4)->text(), QStringLiteral("2027/01/16"));

    moveClockDays(1);
    // Moving the clock tells the open window nothing, so it is asked to count again from the new
    // day.
    window.refresh();
    // Record 1 has moved from index 1 to index 0, and its date in the table turns into the word
    // for today.
    EXPECT_EQ(window.dueChart()->shownCounts()[0], 1);
    EXPECT_TRUE(window.Reviews->text().startsWith(QStringLiteral("復習　今日 1 文　明日から 7 日間 2 文")));
    EXPECT_EQ(window.MissedTable->item(0, 4)->text(), QStringLiteral("今日"));
}

TEST_F(Reviews, AReviewsEndIsShownAsADrillOfTheReviewFirst)
{
    moveClockDays(1);
    ASSERT_EQ(reviewed().size(), 1u);
    program.click(program.form().NEXT); // START
    program.answerRight();
    program.click(program.form().NEXT); // the end

    program.form().History1->performClick();
    TProgressWindow& window = *program.app.history.window();
    // The review has an entry of its own beside the question file, and it comes first as the
    // latest drill.
    ASSERT_EQ(window.FileBox->count(), 2);
    EXPECT_EQ(window.FileBox->currentText(), QStringLiteral("今日の復習"));
    EXPECT_EQ(window.Totals->text(), QStringLiteral("復習 1 回　出題 1 問　正解 1 問 (100 %)　"
                                                    "(解答は文ごとに、その問題ファイルの記録に入ります)"));
    EXPECT_EQ(window.MissedTable->rowCount(), 0);
    // The review's answer counts in its file, the review's end does not.
    window.FileBox->setCurrentIndex(1);
    // Setting the index in code does not send activated, which the combo box sends for a user's
    // choice, so the test sends it.
    emit window.FileBox->activated(1);
    // The file has three answers from the first drill and one from the review: 4 answers, 2 + 1 =
    // 3 right. Its number of drills stays at 1.
    EXPECT_TRUE(window.Totals->text().startsWith(QStringLiteral("練習 1 回　解答 4 問　正解 3 問")))
        << window.Totals->text().toStdString();
}

TEST_F(Reviews, TheRetentionDialogMovesTheDueDaysAndIsRemembered)
{
    program.form().Retention1->performClick();
    RetentionDialog* dialog = program.app.history.retentionDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_DOUBLE_EQ(dialog->RetentionBox->value(), 0.90);
    // The limits of the box must be those of the scheduling code, so that no value can be entered
    // which it does not accept.
    EXPECT_DOUBLE_EQ(dialog->RetentionBox->minimum(), fsrs::LowestRetention);
    EXPECT_DOUBLE_EQ(dialog->RetentionBox->maximum(), fsrs::HighestRetention);

    // Records 2 and 3 (right once) come back after 2 days at 0.90, after 21 at 0.70.
    dialog->RetentionBox->setValue(0.70);
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_DOUBLE_EQ(program.app.history.retention(), 0.70);
    moveClockDays(20);
    // A day short of 21, records 2 and 3 are not due. At 0.90 they would have been due since day
    // 2, so the new value already applies to answers given before it was chosen.
    EXPECT_EQ(reviewed(), (std::vector<std::string>{"Answer 1 is right."}));
    moveClockDays(21);
    EXPECT_EQ(reviewed().size(), 3u);

    // Cancel changes nothing; the next run starts with the value chosen.
    program.form().Retention1->performClick();
    // The same dialog is opened again. The 0.95 stays in the box only, because Cancel does not
    // hand it on.
    dialog->RetentionBox->setValue(0.95);
    dialog->Buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_DOUBLE_EQ(program.app.history.retention(), 0.70);
    // Starts while the first program is still running, so OK itself must have stored the value.
    PlivorApp nextRun(program.test.platform, PlivorApp::Start::AllWindows, program.history);
    EXPECT_DOUBLE_EQ(nextRun.history.retention(), 0.70);
}

} // namespace
