// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_fixture.h"

#include "about/about_box.h"
#include "editor/pliv_edit.h"
#include "main/form1.h"
#include "results/form2.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <map>

namespace {

using Lines = std::vector<std::string>;

// Starts the whole program for each test and works its main window as a user would, by clicks and
// menu triggers. The fixture is itself a Program, so a test calls form(), click() and
// openNumbered() directly and begins with no question file open. What the program would ask or
// show outside its windows is queued or recorded in test, so answers to dialogs must be queued
// before the step that asks. A later run of the program is a second PlivorApp over the same
// platform and history.
class WindowTest : public testing::Test, public Program {
protected:
    // The order matters to callers: the index of a button in this list is what failure messages
    // print, so index 0 is Btn1 and index 7 is Btn8.
    std::vector<TButton*> answerButtons()
    {
        TForm1& f = form();
        return {f.Btn1, f.Btn2, f.Btn3, f.Btn4, f.Btn5, f.Btn6, f.Btn7, f.Btn8};
    }
};

TEST_F(WindowTest, StartsAsTheLayoutSays)
{
    // No file is opened here, so these are the values of the window before a drill can begin.
    TForm1& f = form();
    EXPECT_EQ(f.caption(), "Kavri Rura");
    EXPECT_EQ(f.client()->size(), QSize(632, 406));
    EXPECT_EQ(f.Label1->caption(), "      PLIVOR ver 2.3      Kavri Rura");
    EXPECT_EQ(f.Label1->font().pixelSize(), 27);
    EXPECT_TRUE(f.Label1->font().bold());
    EXPECT_EQ(f.Label1->fontColour(), look::green());
    EXPECT_EQ(f.soumon->caption(), "000");
    EXPECT_EQ(f.monsu->caption(), "00");
    EXPECT_EQ(f.seikai->caption(), "0");
    EXPECT_EQ(f.pst->caption(), "0");
    EXPECT_EQ(f.Label8->caption(), "R");
    EXPECT_EQ(f.Label6->caption(), "2003");
    EXPECT_FALSE(f.NEXT->isEnabled());
    // Captions are held as Shift-JIS bytes, so the expected text goes through sjis() before it is
    // compared. Plain ASCII captions have the same bytes in both encodings.
    EXPECT_EQ(f.NEXT->caption(), sjis("ＮＥＸＴ"));
    for (TButton* button : answerButtons())
        EXPECT_FALSE(button->isEnabled());
    // Of the eight pieces, seven are blank at the start and the last shows the version text.
    EXPECT_EQ(pieceCaptions(), (Lines{"", "", "", "", "", "", "", "PLIVOR ver 2.3"}));
    EXPECT_TRUE(f.ComboBox1->isEnabled());
    // The box shows a text that is not one of its five items, so its text and its list are checked
    // separately.
    EXPECT_EQ(f.ComboBox1->textBytes(), sjis("出題"));
    // A wrong count stops the test here, before the items at 0 and 4 are read by index.
    ASSERT_EQ(f.ComboBox1->count(), 5);
    EXPECT_EQ(f.ComboBox1->itemText(0), QStringLiteral("10"));
    EXPECT_EQ(f.ComboBox1->itemText(4), QStringLiteral("50"));
    EXPECT_TRUE(f.Button3->isEnabled());
    // isHidden() tells whether this widget itself was hidden. isVisible() would also be false
    // because of a parent that is not shown.
    EXPECT_FALSE(f.Button3->isHidden());
    // The element type is spelled out because labels and buttons are different pointer types, from
    // which a common type cannot be deduced.
    for (QWidget* hidden : std::initializer_list<QWidget*>{f.Label4, f.Label7, f.BitBtn3, f.BitBtn4})
        EXPECT_TRUE(hidden->isHidden());
    for (QWidget* disabled : std::initializer_list<QWidget*>{f.Clear, f.SpeedButton1, f.BitBtn5})
        EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(f.N3->checked());
    EXPECT_FALSE(f.N4->checked());
    // The seed is in seconds, a thousandth of a clock that counts milliseconds. front() is the
    // first seed the program ever asked for, so it must have been taken by startup.
    EXPECT_EQ(test.random.seeds.front(), 1'800'000'000u) << "the generator is seeded from the clock";
}

TEST_F(WindowTest, TheQuestionCountListDropsDownInTheBoxsFontAndColour)
{
    // The dropped-down list is a view of its own with its own font and palette, so the box having
    // the right look does not prove that the list has it too.
    TComboBox* box = form().ComboBox1;
    EXPECT_EQ(box->font().pixelSize(), 12);
    EXPECT_EQ(box->font().family(), look::layoutFace());
    EXPECT_EQ(look::textColour(box), look::teal());
    box->showPopup();
    // Read after showPopup(), because the checks are about the list as it is on the screen.
    const QAbstractItemView* list = box->view();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->font(), box->font());
    EXPECT_EQ(list->palette().color(QPalette::Text), look::teal());
    box->hidePopup();
}

TEST_F(WindowTest, ControlsSitInsideTheClientAreaAndPiecesDoNotOverlap)
{
    const QRect area(QPoint(0, 0), form().client()->size());
    // Only direct children are taken: geometry() is relative to the parent, and only theirs is in
    // the client area's coordinates.
    for (QWidget* child : form().client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children of other kinds are passed over and may lie anywhere.
        if (qobject_cast<TButton*>(child) || qobject_cast<TLabel*>(child) || qobject_cast<TComboBox*>(child)) {
            EXPECT_TRUE(area.contains(child->geometry())) << child->metaObject()->className();
        }
    }
    // Each pair is compared once, since j starts after i: 28 pairs for the eight buttons. Buttons
    // may touch, because intersects() needs at least one shared pixel.
    const std::vector<TButton*> buttons = answerButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry())) << i << " and " << j;
}

// Whether the line edit shows all of its text, none of it scrolled away: the
// cursor then moves from the first character to after the last by the text's
// whole width. The edit scrolls its text as it paints.
bool showsWholeText(QLineEdit* edit)
{
    // Moves the cursor to one end and returns its x position. grab() paints the edit into an
    // image, and that paint updates the scroll position, so without it the rectangle could still
    // belong to the earlier cursor position.
    const auto cursorAt = [edit](bool end) {
        end ? edit->end(false) : edit->home(false);
        edit->grab();
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    // A text 60 pixels wide in a space of 40 scrolls when the cursor goes to its end, so the
    // distance comes out below 60 and the check fails. The two calls may run in either order,
    // since each sets the cursor itself.
    return cursorAt(true) - cursorAt(false) == edit->fontMetrics().horizontalAdvance(edit->text());
}

TEST_F(WindowTest, CountersShowEveryDigitUpToAMillionRecordsWithinTheirBoxes)
{
    TForm1& f = form();
    // The counters and their boxes are kept in step by index: boxes[i] is the place counters[i]
    // had before a file was opened.
    const std::vector<TLabel*> counters{f.soumon, f.monsu, f.seikai, f.pst, f.Label8};
    std::vector<QRect> boxes;
    for (TLabel* counter : counters)
        boxes.push_back(counter->geometry());
    const QRect limitBox = f.ComboBox1->geometry();
    // Checks one state against the boxes measured above. The trace carries the name of the state,
    // and the inner one the text of the counter, so a failure tells which number did not fit.
    const auto expectWhole = [&](const char* state) {
        SCOPED_TRACE(state);
        for (size_t i = 0; i < counters.size(); ++i) {
            SCOPED_TRACE(counters[i]->text().toStdString());
            EXPECT_EQ(counters[i]->geometry(), boxes[i]) << "a counter keeps its box";
            // contentsRect() leaves out the frame and margins, so the digits have to fit in the
            // space where the label really draws.
            EXPECT_LE(counters[i]->fontMetrics().boundingRect(counters[i]->text()).width(),
                      counters[i]->contentsRect().width());
        }
        EXPECT_EQ(f.ComboBox1->geometry(), limitBox);
        EXPECT_TRUE(showsWholeText(f.ComboBox1->lineEdit())) << f.ComboBox1->currentText().toStdString();
    };

    openNumbered(10'000);
    EXPECT_EQ(f.soumon->caption(), "10000");
    // Opening a file also puts its number of records into the limit box, so that box has to hold
    // the same long number.
    EXPECT_EQ(f.ComboBox1->textBytes(), "10000");
    expectWhole("a file of 10,000 records");

    // What a file of a million records, all answered and all wrong, shows.
    for (TLabel* counter : {f.soumon, f.monsu, f.Label8})
        counter->setCaption("1000000");
    // These captions are set by hand and no file of that size is opened, so this state checks the
    // fitting of the text and not the counting. A percentage has at most three digits.
    f.pst->setCaption("100");
    f.seikai->setCaption("1000000");
    f.ComboBox1->setTextBytes("1000000");
    expectWhole("a million records");

    openNumbered(3);
    // After seven digits the label must come back to 19 pixels. A font that stayed small once it
    // had been made to fit would fail here.
    EXPECT_EQ(f.soumon->font().pixelSize(), 19) << "a short number in the layout's size again";
    expectWhole("a file of 3 records");
}

TEST_F(WindowTest, TabRunsThroughThePiecesNextAndTheLimitBox)
{
    TForm1& f = form();
    // The walk starts at Btn1, which is put in by hand because the loop begins with the widget
    // after it.
    std::vector<QWidget*> order{f.Btn1};
    // The focus chain is a ring through the whole window, so coming back to Btn1 ends the loop.
    // The filter drops inner widgets, such as the line edit within the limit box, and those Tab
    // does not reach by policy. Disabled buttons still count, which matters as the pieces are
    // disabled at this point.
    for (QWidget* w = f.Btn1->nextInFocusChain(); w != f.Btn1; w = w->nextInFocusChain())
        if (w->parentWidget() == f.client() && (w->focusPolicy() & Qt::TabFocus))
            order.push_back(w);
    // NEXT comes before Btn8, so the order differs from that of answerButtons().
    EXPECT_EQ(order, (std::vector<QWidget*>{f.Btn1, f.Btn2, f.Btn3, f.Btn4, f.Btn5, f.Btn6, f.Btn7, f.NEXT, f.Btn8,
                                            f.ComboBox1}));
}

// Writes a menu tree as lines, depth first: an item's caption, then the items of its submenu two
// spaces further in. A separator has no text and would leave a line with nothing but the indent,
// so an added one shows up in the comparison.
void describeMenu(const QList<QAction*>& actions, const QString& indent, QStringList& lines)
{
    for (QAction* action : actions) {
        lines << indent + action->text();
        if (action->menu())
            describeMenu(action->menu()->actions(), indent + QStringLiteral("  "), lines);
    }
}

TEST_F(WindowTest, MenuHasTheLayoutsItems)
{
    QStringList lines;
    describeMenu(form().menuBar()->actions(), QString(), lines);
    // The & marks the Alt key and is part of the compared text, so changing a key fails here as
    // well as changing a word.
    const QStringList expected{
        QStringLiteral("ファイル(&F)"),
        QStringLiteral("  開く (&O)"),
        QStringLiteral("  結果 (&R)"),
        QStringLiteral("  自動再生停止"),
        QStringLiteral("  リスト順"),
        QStringLiteral("  毎回並べ替える (&D)"),
        QStringLiteral("  学習の記録をとらない (&N)"),
        QStringLiteral("  閉じる(&C)"),
        QStringLiteral("  学習の記録 (&L)"),
        QStringLiteral("  今日の復習 (&T)"),
        QStringLiteral("  復習の設定 (&S)..."),
        QStringLiteral("  クラスに参加 (&J)…"),
        QStringLiteral("  クラスから抜ける (&Q)"),
        QStringLiteral("  クラスの問題 (&P)"),
        QStringLiteral("  クラスの記録 (&G)"),
        QStringLiteral("編集(&E)"),
        QStringLiteral("  編集 (&E)"),
        QStringLiteral("フォント(&F)"),
        QStringLiteral("  和文サイズ"),
        QStringLiteral("    12"),
        QStringLiteral("    14"),
        QStringLiteral("    16"),
        QStringLiteral("    18"),
        QStringLiteral("    20"),
        QStringLiteral("  英文サイズ"),
        QStringLiteral("    12"),
        QStringLiteral("    14"),
        QStringLiteral("    16"),
        QStringLiteral("    18"),
        QStringLiteral("    20"),
        QStringLiteral("  フォント (&F)"),
        QStringLiteral("ヘルプ(&H)"),
        QStringLiteral("  ヘルプ(&H)"),
        QStringLiteral("  バージョン情報(&A)"),
    };
    // Comparing the joined lists checks captions, nesting and order at once, so a new menu item
    // needs its line at the right place above.
    EXPECT_EQ(lines, expected);
}

// The Alt key of each item of the menu and its submenus, each menu checked on
// its own: no two items of one menu share a key.
void expectNoSharedAltKeys(const QList<QAction*>& actions, const QString& menu)
{
    // Holds the caption of the first item seen with each key, to name both items when a second one
    // turns up.
    std::map<QString, QString> byKey;
    for (QAction* action : actions) {
        // The submenu gets a map of its own, so it may use a key again that its parent menu
        // already has.
        if (action->menu())
            expectNoSharedAltKeys(action->menu()->actions(), action->text());
        // For a caption with (&O) this gives Alt+O. Captions without &, such as the font sizes,
        // give an empty sequence and cannot clash.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        // emplace() leaves the entry alone when the key is already there, so on a clash taken
        // still points to the earlier item.
        const auto [taken, isNew] = byKey.emplace(key.toString(), action->text());
        EXPECT_TRUE(isNew) << menu.toStdString() << ": " << action->text().toStdString() << " and "
                           << taken->second.toStdString();
    }
}

// The menu bar's own captions are the layout's (ファイル and フォント both
// take F there); within each menu the keys differ.
TEST_F(WindowTest, NoTwoItemsOfAMenuShareTheirAltKey)
{
    // The loop starts below the bar: its captions name the menus in messages but are not compared
    // with each other. Every entry of both bars must have a menu, as menu() is used without a
    // check.
    for (const QMenuBar* bar : {form().menuBar(), app.PlivEdit->menuBar()})
        for (QAction* menu : bar->actions())
            expectNoSharedAltKeys(menu->menu()->actions(), menu->text());
}

TEST_F(WindowTest, ListOrderAndAutoPlayStopToggle)
{
    // N3 starts checked and N4 unchecked. The first round of triggers turns both over and the
    // second turns them back.
    form().N3->action()->trigger();
    form().N4->action()->trigger();
    EXPECT_FALSE(form().N3->checked());
    EXPECT_TRUE(form().N4->checked());
    form().N3->action()->trigger();
    form().N4->action()->trigger();
    EXPECT_TRUE(form().N3->checked());
    EXPECT_FALSE(form().N4->checked());
}

TEST_F(WindowTest, DealingAfreshIsOffAtFirstAndRememberedForTheNextRun)
{
    EXPECT_FALSE(form().N6->checked());
    EXPECT_FALSE(drill().dealsAfresh());
    form().N6->action()->trigger();
    EXPECT_TRUE(form().N6->checked());
    EXPECT_TRUE(drill().dealsAfresh());

    // The first program is still alive here, so the choice must have been stored when the item was
    // triggered and not when the program ends.
    PlivorApp nextRun(test.platform, PlivorApp::Start::AllWindows, history);
    EXPECT_TRUE(nextRun.Form1->N6->checked());
    EXPECT_TRUE(nextRun.drill.dealsAfresh());
    nextRun.Form1->N6->action()->trigger();
    EXPECT_FALSE(nextRun.drill.dealsAfresh());

    // Switching off has to be stored too. Without this run, a program that remembers only the
    // switched-on state would pass.
    PlivorApp thirdRun(test.platform, PlivorApp::Start::AllWindows, history);
    EXPECT_FALSE(thirdRun.Form1->N6->checked());
}

TEST_F(WindowTest, VerHelpAndEditShowTheirWindows)
{
    click(form().Button1);
    form().About1->action()->trigger();
    EXPECT_TRUE(app.AboutBox->isVisible());

    click(form().Button2);
    form().Help2->action()->trigger();
    // Button and menu item each ask for the help file once, which makes two entries.
    EXPECT_EQ(test.help.shown, (Lines{"plivhelp.hlp", "plivhelp.hlp"}));

    // The editor opens beside the main window, which stays on the screen.
    form().Edit2->action()->trigger();
    EXPECT_TRUE(app.PlivEdit->isVisible());
    EXPECT_TRUE(form().isVisible());
}

TEST_F(WindowTest, ResultsMenuItemDoesNothing)
{
    openNumbered(1);
    // The log and the number of events are taken after the file is opened, so whatever opening
    // adds is not put down to the menu item.
    const Lines log = logLines();
    const size_t events = test.log.events.size();
    form().R1->action()->trigger();
    EXPECT_EQ(logLines(), log);
    EXPECT_EQ(test.log.events.size(), events);
    EXPECT_FALSE(results().isVisible());
}

TEST_F(WindowTest, ResultAppendsAnInterimSummaryAndShowsTheResultsWindow)
{
    openNumbered(2);
    click(form().NEXT);
    answerRight();
    // Clicked twice to show that each click appends a summary of its own and does not replace the
    // one before.
    click(form().BitBtn5);
    click(form().BitBtn5);

    // The figures are right answers over questions asked so far: 1 / 1 after one answer, although
    // the file has two records.
    const std::string summary = "2026/12/15  13:14:15   " + sjis("正答数／出題数  ") + "1 / 1";
    EXPECT_EQ(logLines(), (Lines{"2026/12/15  13:14:15", "", sjis(" ○ ") + sjis("問題1"), "   Answer 1 is right.", "",
                                 summary, "", summary, ""}));
    EXPECT_TRUE(results().isVisible());
}

TEST(MainWindowClose, EveryWayOfClosingReleasesTheListsAndHidesTheWindow)
{
    // Each way has a name for the trace and a function that closes the window of the program it is
    // given.
    const std::vector<std::pair<const char*, std::function<void(Program&)>>> ways{
        {"CLOSE", [](Program& w) { w.click(w.form().BitBtn2); }},
        {"menu", [](Program& w) { w.form().Close1->action()->trigger(); }},
        {"close box", [](Program& w) { w.form().close(); }},
    };
    for (const auto& [what, closeWindow] : ways) {
        SCOPED_TRACE(what);
        // Closing ends the use of a program, so each way gets a new one. That is why this is a
        // plain TEST without the fixture.
        Program window;
        // With a record loaded both lists have lines, so finding them empty afterwards shows that
        // closing released them.
        window.openNumbered(1);
        closeWindow(window);
        EXPECT_TRUE(window.drill().questionList().empty());
        EXPECT_TRUE(window.app.PlivEdit->editing().lines().empty());
        EXPECT_FALSE(window.form().isVisible());
    }
}

TEST_F(WindowTest, CancellingTheEditorsSaveQuestionKeepsTheProgramOpen)
{
    openNumbered(1);
    click(app.PlivEdit->BitBtn10); // moves the editor's only record to the end: a change never saved
    // Queued before the click, because the question comes up while the window is closing and takes
    // its answer from here.
    test.dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);

    click(form().BitBtn2);

    // Exactly one question: Cancel ends the closing and is not asked for again.
    EXPECT_EQ(test.dialogs.unsavedQuestions.size(), 1);
    EXPECT_TRUE(form().isVisible());
    // One line ahead of the records and 11 lines for the single record make 12. Both lists must
    // survive, since the user goes on working with them.
    EXPECT_EQ(drill().questionList().count(), 12);
    EXPECT_EQ(app.PlivEdit->editing().lines().count(), 12);
}

} // namespace
