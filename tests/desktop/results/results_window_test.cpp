// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_window_fixture.h"

#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Checks the results window from its start state through layout, tab order and clock to clearing
// the log and closing. The tests drive the real widgets of a program running on a test platform,
// whose clock, random draws and error texts they set or read. Outcomes are checked both in the
// boxes and in the state behind them, app.results and drill(), since the two have to agree. Tests
// that need an untouched program build their own platform and app; the others use the fixture's.
const std::string kRestartLine = "\x8c\x8b\x89\xca"; // 結果

TEST(ResultsWindow, StartsHiddenWithItsInitialTexts)
{
    TestPlatform test;
    PlivorApp app(test.platform);
    const TForm2& form2 = *app.Form2;
    EXPECT_FALSE(form2.isVisible());
    EXPECT_EQ(form2.caption(), " \x82\x6f\x82\x6b\x82\x68\x82\x75\x82\x6e\x82\x71 \x82\x51\x81\x44\x82\x52");
    EXPECT_EQ(form2.Label2->caption(), "Label2");
    EXPECT_EQ(form2.Label3->caption(), "Label3");
    EXPECT_EQ(form2.Memo1->lineCount(), 0);
    EXPECT_EQ(form2.Memo2->lines().toVector(), std::vector<std::string>{"Memo2"});
    // isVisibleTo asks whether the box would show once the window does. Plain isVisible would be
    // false here in any case, as the window itself is hidden.
    EXPECT_FALSE(form2.Memo2->isVisibleTo(&form2));
    EXPECT_FALSE(form2.Button1->isEnabled());
    EXPECT_FALSE(form2.BitBtn3->isEnabled());
    EXPECT_TRUE(form2.BitBtn2->isEnabled());
    EXPECT_TRUE(form2.Button2->isEnabled());
}

TEST_F(ResultsWindowTest, LogFillsTheWindowAboveTheBottomPanelWhenResized)
{
    form2.show();
    // The geometry is read only after the window is really on screen, when its layout has been
    // applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    EXPECT_EQ(form2.Memo1->geometry(), QRect(0, 0, 463, 380));
    EXPECT_EQ(form2.Panel1->geometry(), QRect(0, 380, 463, 79));

    form2.resize(600, 500);
    QApplication::processEvents();
    // The bottom panel keeps its height of 79 and the log takes the rest: 500 - 79 = 421, as 459 -
    // 79 = 380 before.
    EXPECT_EQ(form2.Memo1->geometry(), QRect(0, 0, 600, 421));
    EXPECT_EQ(form2.Panel1->geometry(), QRect(0, 421, 600, 79));
    // The panel's controls keep their places from its left edge.
    EXPECT_EQ(form2.BitBtn1->geometry(), QRect(377, 47, 79, 31));
}

TEST_F(ResultsWindowTest, TabMovesThroughTheControlsInLayoutOrder)
{
    // Both buttons start disabled, and Tab skips disabled controls, so they are enabled to take
    // part in the round.
    form2.Button1->setEnabled(true);
    form2.BitBtn3->setEnabled(true);
    form2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    // Keyboard focus exists only in the active window; without this focusWidget() could be null in
    // the loop below.
    QApplication::setActiveWindow(&form2);
    form2.Memo1->setFocus();

    // Memo2 is hidden, so Tab passes over it; Tab in the log moves on, not into the text.
    const QWidget* expected[] = {form2.BitBtn2, form2.BitBtn1, form2.Button1,
                                 form2.Button2, form2.BitBtn3, form2.Memo1};
    // The key goes to whichever control has the focus, so each step continues from the last. The
    // list ends with Memo1, which closes the circle.
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // A Tab taken as text would have left a line in the log.
    EXPECT_EQ(form2.Memo1->lineCount(), 0);
}

TEST_F(ResultsWindowTest, ClockTicksEverySecondFromStartUpAlsoWhileHidden)
{
    EXPECT_TRUE(form2.Timer1->isActive());
    EXPECT_EQ(form2.Timer1->interval(), 1000);

    test.clock.date = "2026/12/15";
    test.clock.time = "23:59:59";
    // Calls the tick's handler directly, so the test need not wait a second for the timer.
    form2.Timer1Timer();
    EXPECT_EQ(form2.Label2->caption(), "2026/12/15");
    EXPECT_EQ(form2.Label3->caption(), "23:59:59");

    // Crossing midnight changes both labels in one tick.
    test.clock.date = "2026/12/16";
    test.clock.time = "0:00:00";
    form2.Timer1Timer();
    EXPECT_EQ(form2.Label2->caption(), "2026/12/16");
    EXPECT_EQ(form2.Label3->caption(), "0:00:00");
    EXPECT_FALSE(form2.isVisible());
}

TEST_F(ResultsWindowTest, ClockTimeStaysInItsPlaceUnlessTheDateWouldRunIntoIt)
{
    test.clock.date = "1/2/26";
    form2.Timer1Timer();
    // A short date leaves the time at its normal place, the reference for the long date below.
    EXPECT_EQ(form2.Label3->pos(), QPoint(165, 22));

    test.clock.date = "Wednesday, 16 December 2026";
    form2.Timer1Timer();
    // The long date must be shown uncut, so its label is at least as wide as its text needs, and
    // the time has to start beyond the label's right edge. Only x may change; y stays 22.
    EXPECT_GE(form2.Label2->width(), form2.Label2->sizeHint().width());
    EXPECT_GT(form2.Label3->x(), form2.Label2->geometry().right());
    EXPECT_EQ(form2.Label3->y(), 22);
}

struct ClearCase {
    const char* name;
    // Brings a newly started program's log into the state to be cleared.
    std::function<void(PlivorApp&)> fill;
    // The lines wanted afterwards, in the box and in the results alike.
    std::vector<std::string> expected;
};

// Empty means having no lines at all: a log with one empty line counts as filled and is restarted
// with the heading.
TEST(ResultsLogClear, RestartsANonEmptyLogAndLeavesAnEmptyOneEmpty)
{
    const ClearCase cases[] = {
        {"empty log", [](PlivorApp&) {}, {}},
        {"log of entries",
         [](PlivorApp& a) {
             a.results.appendToLog({"2026/12/15  13:14:15", ""});
         },
         {kRestartLine}},
        {"one empty line", [](PlivorApp& a) { a.results.appendToLog({""}); }, {kRestartLine}},
        {"text the learner typed",
         [](PlivorApp& a) { typeText(a.Form2->Memo1, QStringLiteral("memo")); },
         {kRestartLine}},
        {"typed text code page 932 cannot hold",
         [](PlivorApp& a) { typeText(a.Form2->Memo1, QStringLiteral("\U0001F600")); },
         {kRestartLine}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlatform test;
        PlivorApp app(test.platform);
        c.fill(app);
        app.Form2->Button2->click();
        EXPECT_EQ(app.Form2->Memo1->lines().toVector(), c.expected);
        EXPECT_EQ(app.results.logLines().toVector(), c.expected);
        // Matters most for the emoji case: clearing text that code page 932 cannot hold must not
        // report an error.
        EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join(' ').toStdString();
    }
}

TEST_F(ResultsWindowTest, EveryWayOfClosingResetsTheScoreAndKeepsTheLists)
{
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"close button", [this] { form2.BitBtn1->click(); }},
        {"title bar", [this] { form2.close(); }},
    };
    for (const auto& [name, closeWindow] : closings) {
        SCOPED_TRACE(name);
        // A drill with a wrong answer ended, then two of three questions of
        // the next one answered, one right and one wrong; the second one
        // picked at random from the two left.
        openNumbered(3);
        for (int question = 1; question <= 3; ++question) {
            click(form().NEXT);
            question == 1 ? answerWrong() : answerRight();
        }
        // After three answers, this fourth click ends the drill, which leaves Button1 enabled.
        click(form().NEXT);
        ASSERT_TRUE(form2.Button1->isEnabled());
        form().N3->action()->trigger();
        // Fixed draws make the random picks the same in each run; they are set anew in each pass
        // of the loop.
        test.random.draws = {0, 1};
        click(form().NEXT);
        answerRight();
        click(form().NEXT);
        answerWrong();
        ASSERT_EQ(drill().askedCount(), 2);
        ASSERT_EQ(drill().correctCount(), 1);
        // One wrong answer from the finished drill plus one from the running one: the count
        // carries over until the window is closed.
        ASSERT_EQ(drill().wrongCount(), 2);
        ASSERT_EQ(drill().recordStart(), 12);
        // A question record takes 11 lines below one heading line, so three questions make 1 + 3 *
        // 11 = 34 active lines. Two are used up here, which leaves 34 - 2 * 11 = 12.
        ASSERT_EQ(drill().activeLines(), 12);
        const std::vector<std::string> wrongAnswers = linesOf(*form2.Memo2);
        form().N3->action()->trigger();
        // The window must be showing, or the check that closing hides it would prove nothing.
        form2.show();

        closeWindow();

        EXPECT_FALSE(form2.isVisible());
        EXPECT_EQ(drill().askedCount(), 0);
        EXPECT_EQ(drill().correctCount(), 0);
        EXPECT_EQ(drill().wrongCount(), 0);
        EXPECT_EQ(drill().recordStart(), 1);
        // All three questions are available again, and recordStart is back at 1, the line after
        // the heading.
        EXPECT_EQ(drill().activeLines(), 34);
        EXPECT_EQ(linesOf(*form2.Memo1).back(), "");
        // The line that closing adds has to reach both the box and the results.
        EXPECT_EQ(linesOf(*form2.Memo1).size(), app.results.logLines().count());
        EXPECT_EQ(linesOf(*form2.Memo2), wrongAnswers);
        EXPECT_TRUE(form2.Button1->isEnabled());
    }
}

} // namespace
