// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window over a history made by drilling through the main window.
#include "check/check_files.h"
#include "drill/drill.h"
#include "history/history_store.h"
#include "main/form1.h"
#include "progress/progress_window.h"
#include "support/program_fixture.h"
#include "support/table_keys.h"
#include "toolkit/display_text.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QAccessible>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Drills question files on chosen days through the main window, then checks what the progress
// window makes of the recorded answers. The tests share one path: open a file, call drillOn() once
// per day, open the window, then read, choose, drill again or export. The clock moves only when a
// test sets it, so each drill lands on an exact time. A window already open is read again after
// further drills and has to show them without being told to.
constexpr int64_t Day = 24LL * 60 * 60 * 1000;
// In milliseconds, as the clock counts, and too large for 32 bits. Day numbers in the tests are
// offsets from here: drillOn(2, ...) sets the clock to FirstDay + 172,800,000.
constexpr int64_t FirstDay = 1'800'000'000'000;

// The fixture, not the window it tests, which is TProgressWindow. The program is a member here, so
// tests reach the main window through program.form().
class ProgressWindow : public testing::Test {
protected:
    // Drills the opened file once, on the given day: START, the records in
    // list order answered right or wrong, then NEXT to the end of the drill.
    void drillOn(int64_t day, const std::vector<bool>& rightAnswers)
    {
        // Set before the click that starts the drill, so that the start, the answers and the end
        // all carry the same time.
        program.test.clock.milliseconds = FirstDay + day * Day;
        program.click(program.form().NEXT);
        for (bool right : rightAnswers) {
            // NEXT after an answer brings the next question, and after the last answer it ends the
            // drill. The vector therefore needs one value for each question asked; with fewer, the
            // drill stays unfinished. Three answers make four clicks on NEXT in all.
            right ? program.answerRight() : program.answerWrong();
            program.click(program.form().NEXT);
        }
    }

    // Opens the window by its menu item, as a user does. The window is held by the program's
    // history, and tests keep the reference to read it again after more drills.
    TProgressWindow& openWindow()
    {
        program.form().History1->performClick();
        TProgressWindow* window = program.app.history.window();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        return *window;
    }

    // Texts from top to bottom in the order shown, so comparing them checks the sorting too.
    // Column 0 is the number of the record in its file, column 1 its English line, column 2 times
    // missed over times asked.
    static std::vector<std::string> column(const TProgressWindow& window, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < window.MissedTable->rowCount(); ++row)
            texts.push_back(window.MissedTable->item(row, column)->text().toStdString());
        return texts;
    }

    // Select adds to what is already selected, so after {0, 1} both rows are chosen. Rows widens
    // the selection from the first cell to the whole row.
    static void choose(TProgressWindow& window, const std::vector<int>& rows)
    {
        for (int row : rows)
            window.MissedTable->selectionModel()->select(window.MissedTable->model()->index(row, 0),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    Program program;
};

TEST_F(ProgressWindow, ShowsThePercentageOfEachDrillOverTimeTheTotalsAndTheRecordsMissedMost)
{
    // Over the three days record 1 is never missed, record 2 once and record 3 twice.
    program.openNumbered(3);
    drillOn(0, {true, false, false});
    drillOn(1, {true, true, false});
    drillOn(2, {true, true, true});

    TProgressWindow& window = openWindow();
    EXPECT_EQ(window.shownFile(), program.folder.file("numbered.plv"));
    // The chart comes from a module loaded at run time and is null when that fails, so the test
    // stops here before using it.
    ASSERT_NE(window.chart(), nullptr) << "the chart module did not load";
    const std::vector<ChartPoint> points = window.chart()->shownPoints();
    ASSERT_EQ(points.size(), 3u);
    // Percentages are cut, not rounded: 2 of 3 is 66.7 and shows as 66. As they are whole numbers,
    // comparing doubles for equality is exact.
    const double expectedPercent[] = {33, 66, 100};
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].atMs, FirstDay + static_cast<int64_t>(i) * Day);
        EXPECT_EQ(points[i].percent, expectedPercent[i]);
    }
    // The totals run over all three drills: 1 + 2 + 3 right of 9 answers, which is 66 after
    // cutting. The label holds more than this, so the text is searched for.
    EXPECT_NE(window.Totals->text().indexOf(QStringLiteral("練習 3 回　解答 9 問　正解 6 問 (66 %)")), -1)
        << window.Totals->text().toStdString();
    // Most missed first. Record 1 is absent because it was never answered wrong.
    EXPECT_EQ(column(window, 0), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(column(window, 1), (std::vector<std::string>{"Answer 3 is right.", "Answer 2 is right."}));
    EXPECT_EQ(column(window, 2), (std::vector<std::string>{"2 / 3", "1 / 3"}));
    EXPECT_FALSE(window.DrillButton->isEnabled()); // nothing chosen yet
}

TEST_F(ProgressWindow, TabAndShiftTabLeaveTheTableTheArrowsMoveBetweenItsRowsAndEscCloses)
{
    program.openNumbered(3);
    // Two records are missed so that the table has two rows for the arrow keys to move between.
    drillOn(0, {false, false, true});
    TProgressWindow& window = openWindow();
    expectTableKeys(window.MissedTable, window.DrillButton);

    // The key goes to the table and not to the window, so the table must let Esc through.
    focusAfterKey(window.MissedTable, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProgressWindow, TheSendingLineTellsAScreenReaderTheCountAndTheReason)
{
    TProgressWindow& window = openWindow();
    // The state is handed to the window directly, so neither a class nor a server is needed.
    window.showSending(SendingState{3, "クラスのサーバーに接続できません。", 0, ""});
    // Asks the accessibility interface for the name, which is what a screen reader speaks. The
    // text on the screen could be right while this name is not.
    const QString name = QAccessible::queryAccessibleInterface(window.Sending)->text(QAccessible::Name);
    EXPECT_TRUE(name.contains(QStringLiteral("送信待ち 3 件"))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("クラスのサーバーに接続できません。"))) << name.toStdString();

    window.showSending(SendingState{0, "", 0, ""});
    // Compared as a whole, unlike above: with no reason given, nothing of the earlier one may
    // remain.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Sending)->text(QAccessible::Name),
              QStringLiteral("クラスへの送信: 送信待ち 0 件"));
}

TEST_F(ProgressWindow, DrillsExactlyTheChosenRowsThroughTheRetry)
{
    program.openNumbered(5);
    // Over these three drills record 5 is missed three times, record 4 twice and record 1 once,
    // which gives the order 5, 4, 1 in the table.
    drillOn(0, {false, true, true, false, false});
    drillOn(1, {true, true, true, false, false});
    drillOn(2, {true, true, true, true, false});
    TProgressWindow& window = openWindow();
    ASSERT_EQ(column(window, 0), (std::vector<std::string>{"5", "4", "1"}));

    // Rows, not record numbers: 0 and 1 are records 5 and 4.
    choose(window, {0, 1});
    ASSERT_TRUE(window.DrillButton->isEnabled());
    window.DrillButton->performClick();

    EXPECT_EQ(toDisplay(program.form().caption()), QStringLiteral(" Kavri Rura - やり直し"));
    const LineList& questions = program.drill().questionList();
    // A question list has one line ahead of the records and 11 for each, so two records make 23
    // lines.
    ASSERT_EQ(questions.count(), 1 + 2 * 11);
    // The English line is the third of the list for the first record and 11 further on for each
    // next one, hence 2 and 13. Record 5 comes first, as in the table and not as in the file.
    EXPECT_EQ(questions.get(2), "Answer 5 is right.");
    EXPECT_EQ(questions.get(13), "Answer 4 is right.");

    // Drilled and answered right, they count in the file's history.
    program.test.clock.milliseconds = FirstDay + 3 * Day;
    program.click(program.form().NEXT);
    program.answerRight();
    program.click(program.form().NEXT);
    program.answerRight();
    program.click(program.form().NEXT);
    // The retry adds one asked to records 5 and 4 and no miss. Record 1 was not chosen and stays
    // at 1 / 3. This shows that the answers are counted under the records' numbers in the file,
    // not their places in the retry.
    EXPECT_EQ(column(window, 2), (std::vector<std::string>{"3 / 4", "2 / 4", "1 / 3"}));
    // The retry is a drill of its own on the chart, with 2 of 2 right.
    EXPECT_EQ(window.chart()->shownPoints().back().percent, 100);
}

TEST_F(ProgressWindow, DrillsTheChosenRowsOfAFileThatIsNotOpenAsItsOwn)
{
    program.openNumbered(3);
    drillOn(0, {false, true, false});
    const std::string numbered = program.folder.file("numbered.plv");
    // The other file is opened and its question is on the screen but not answered, so the drill
    // has to be interrupted below.
    program.open(program.writeQuestionFile("other.plv", "Other", {numberedRecord(7)}));
    program.click(program.form().NEXT);
    // Makes sure a question is really open. Otherwise finding the button disabled later would
    // prove nothing.
    ASSERT_TRUE(program.form().Btn7->isEnabled());

    TProgressWindow& window = openWindow();
    // Although the other file is the open one, the window shows the file that has answers.
    ASSERT_EQ(window.shownFile(), numbered);
    ASSERT_EQ(window.MissedTable->rowCount(), 2);
    choose(window, {0, 1});
    window.DrillButton->performClick();

    // The question of the other file is put away; the retry starts with START.
    EXPECT_EQ(program.drill().fileName(), numbered);
    // Two chosen records give 23 lines, so the list is the retry and not yet the whole file.
    EXPECT_EQ(program.drill().questionList().count(), 1 + 2 * 11);
    EXPECT_FALSE(program.form().Btn7->isEnabled());
    EXPECT_EQ(program.form().NEXT->caption(), "START");
    EXPECT_TRUE(program.form().NEXT->isEnabled());
    EXPECT_EQ(program.form().Label3->caption(), "Plivor   " + sjis("よく間違える文 - numbered"));
    EXPECT_EQ(toDisplay(program.form().caption()), QStringLiteral(" Kavri Rura - やり直し"));

    program.test.clock.milliseconds = FirstDay + Day;
    program.click(program.form().NEXT);
    program.answerRight();
    program.click(program.form().NEXT);
    program.answerRight();
    program.click(program.form().NEXT);
    // Both records now stand at one miss in two. Their numbers are sorted before comparing,
    // because records with equal figures may come in either order.
    EXPECT_EQ(column(window, 2), (std::vector<std::string>{"1 / 2", "1 / 2"}));
    std::vector<std::string> numbers = column(window, 0);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "3"}));
    // When the retry ends, the full list of three records replaces it: 34 lines.
    EXPECT_EQ(program.drill().questionList().count(), 1 + 3 * 11) << "the file is back";
}

TEST_F(ProgressWindow, ExportsTheTableAsAQuestionFile)
{
    program.openNumbered(3);
    drillOn(0, {false, true, false});
    TProgressWindow& window = openWindow();
    const std::string exported = program.folder.file("missed.plv");
    // The save dialog takes its answer from this queue, so the path must be there before the
    // button is clicked.
    program.test.dialogs.saveAnswers.push_back(exported);
    window.ExportButton->performClick();

    // Compared byte for byte with a file built from a title and the two missed records. The export
    // must therefore be a complete question file, not just similar lines.
    EXPECT_EQ(readBytes(exported),
              questionFile(sjis("よく間違える文 - numbered"), {numberedRecord(1), numberedRecord(3)}));
    EXPECT_TRUE(program.test.dialogs.saveRequests.at(0).confirmOverwrite);
}

TEST_F(ProgressWindow, AnExportInAnotherFolderDrillsWithItsVoices)
{
    namespace fs = std::filesystem;
    fs::create_directories(program.folder.file("lessons"));
    fs::create_directories(program.folder.file("review"));
    std::vector<Record> records;
    // Each record names a voice by a suffix on its Japanese line, such as /v1.ogg, and the sound
    // lies in the same folder as the question file.
    for (int n = 1; n <= 3; ++n) {
        records.push_back(numberedRecord(n));
        records.back().japanese += "/v" + std::to_string(n) + ".ogg";
        fs::copy_file(PLIVOR_SAMPLES_DIR "/q0" + std::to_string(n) + ".ogg",
                      program.folder.file("lessons/v" + std::to_string(n) + ".ogg"));
    }
    // The review folder already holds a voice of another file under the name of the first.
    fs::copy_file(PLIVOR_SAMPLES_DIR "/q09.ogg", program.folder.file("review/v1.ogg"));
    // The file sits in lessons and the export goes to review, so the voices have to be copied
    // along for the export to be usable.
    program.open(program.writeQuestionFile("lessons/unit.plv", "Unit", records));
    drillOn(0, {false, true, false});

    TProgressWindow& window = openWindow();
    const std::string exported = program.folder.file("review/missed.plv");
    program.test.dialogs.saveAnswers.push_back(exported);
    window.ExportButton->performClick();
    ASSERT_TRUE(program.test.errors.texts.isEmpty()) << program.test.errors.texts.join('\n').toStdString();

    LineList lines;
    lines.loadFromFile(exported);
    EXPECT_EQ(lines.get(1), sjis("問題1") + "/v1_2.ogg") << "the name of the other file's voice was taken";
    EXPECT_EQ(lines.get(12), sjis("問題3") + "/v3.ogg");
    // Comparing contents shows that the right sound is behind each name, which the names alone
    // would not.
    EXPECT_EQ(readBytes(program.folder.file("review/v1_2.ogg")), readBytes(program.folder.file("lessons/v1.ogg")));
    EXPECT_EQ(readBytes(program.folder.file("review/v3.ogg")), readBytes(program.folder.file("lessons/v3.ogg")));
    // The sound that was there first must not be overwritten.
    EXPECT_EQ(readBytes(program.folder.file("review/v1.ogg")), readBytes(PLIVOR_SAMPLES_DIR "/q09.ogg"));
    EXPECT_FALSE(fs::exists(program.folder.file("review/v2.ogg"))) << "record 2 was answered right";

    std::ostringstream out, err;
    // 0 means the checker accepts the export. Its output is printed if it does not.
    EXPECT_EQ(checkQuestionFiles({exported}, out, err), 0) << out.str() << err.str();

    // Drilled from its own folder, with the working folder elsewhere.
    program.open(exported);
    // With the working folder set elsewhere, the voices are found only if their names are resolved
    // from the question file's folder.
    fs::current_path(program.folder.path());
    // Forgets the voices opened in the first drill, so the list below holds those of the exported
    // file alone.
    program.test.sound.openedVoices.clear();
    program.click(program.form().NEXT);
    program.answerWrong();
    program.click(program.form().NEXT);
    EXPECT_EQ(program.test.sound.openedVoices,
              (std::vector<std::string>{program.folder.file("review/v1_2.ogg"), program.folder.file("review/v3.ogg")}));
    EXPECT_TRUE(program.test.errors.texts.isEmpty()) << program.test.errors.texts.join('\n').toStdString();
}

TEST_F(ProgressWindow, HistoryOffWritesNothingAndStaysOffInTheNextRun)
{
    program.form().N5->performClick();
    EXPECT_TRUE(program.form().N5->checked());
    EXPECT_FALSE(program.form().History1->action()->isEnabled());
    program.openNumbered(2);
    drillOn(0, {true, false});
    // The whole drill ran without the database being created. The switched-off state must
    // therefore be kept somewhere else for the next run to find it.
    EXPECT_FALSE(std::filesystem::exists(program.history.places.database));

    PlivorApp nextRun(program.test.platform, PlivorApp::Start::AllWindows, program.history);
    EXPECT_TRUE(nextRun.Form1->N5->checked());
    EXPECT_FALSE(nextRun.history.recording());
    // Switching on takes effect at once, without another start, and makes the menu item usable
    // again.
    nextRun.Form1->N5->performClick();
    EXPECT_TRUE(nextRun.history.recording());
    EXPECT_TRUE(nextRun.Form1->History1->action()->isEnabled());

    // Switched off again, its open window closes.
    nextRun.Form1->History1->performClick();
    ASSERT_TRUE(nextRun.history.window()->isVisible());
    // A window left open would show a history that is no longer being recorded.
    nextRun.Form1->N5->performClick();
    EXPECT_FALSE(nextRun.history.window()->isVisible());
}

TEST(ProgressWindowWithoutChart, SaysWhyAndKeepsTheTable)
{
    Program program;
    // This app uses the platform and folder of program but has a history folder of its own and a
    // module path that does not exist, so loading the chart must fail.
    PlivorApp app(program.test.platform, PlivorApp::Start::AllWindows,
                  {HistoryPlaces::inFolder(program.folder.file(".other")), program.folder.file("no-such-module.so")});
    app.Form1->History1->performClick();
    TProgressWindow& window = *app.history.window();
    EXPECT_EQ(window.chart(), nullptr);
    // In place of the chart the area is a label with the reason. The cast gives null for a widget
    // of another kind.
    const auto* reason = qobject_cast<QLabel*>(window.ChartArea);
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->text().startsWith(QStringLiteral("グラフを表示できません: ")));
    EXPECT_TRUE(reason->text().contains(QStringLiteral("no-such-module.so")));
    // Without the chart the rest of the window still works, and the reason stays within the
    // window: no error message is shown for it.
    EXPECT_TRUE(window.MissedTable->isVisible());
    EXPECT_TRUE(program.test.errors.texts.isEmpty());
}

} // namespace
