// SPDX-License-Identifier: GPL-3.0-or-later
// The class's windows by keys and in their layout, over figures and files
// handed to them as the class would: no server needed. Tab leaves their
// tables, Esc closes them, Enter opens a handed-out file; the teacher's
// percentages are whole and truncated as the learner's; a long file name
// leaves the date in view; the grade book says where it went.
#include "classroom/class_files_dialog.h"
#include "classroom/class_record_window.h"
#include "classroom/join_dialog.h"
#include "data/program_error.h"
#include "support/program_fixture.h"
#include "support/table_keys.h"
#include "toolkit/chart_area.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/t_button.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A learner who answered 2 of 3 right, and a record 2 of 3 learners missed.
ClassRecord twoOfThree()
{
    // Every figure in it is 2 of 3, a ratio that tells truncation from rounding: 2 / 3 is 66.67
    // percent, which has to be shown as 66 and not 67.
    ClassRecord record;
    record.learners = {{"s1", "Learner One", 1, 3, 2, "2026-12-15 10:00", 1}};
    record.files = {"unit1.plv"};
    record.missed = {{4, "Sentence four.", 2, 3, 2, 3}};
    record.weeks = {{1'800'000'000'000, 3, 2}};
    return record;
}

// Both windows are built on callbacks, so a test decides what the class answers. Members are
// initialised in the order declared: program comes first because both windows take its platform,
// and handedOut and opened come before the dialog whose callbacks use them.
class ClassWindowsByKeys : public testing::Test {
protected:
    Program program;
    // The second callback ignores the file name it is given and returns the same missed records
    // whatever file is chosen.
    TClassRecordWindow recordWindow{program.test.platform,
                                    [] {
                                        return ClassAnswer<ClassRecord>{twoOfThree(), ""};
                                    },
                                    [](const std::string&) {
                                        return ClassAnswer<std::vector<ClassMissedRecord>>{twoOfThree().missed, ""};
                                    },
                                    chartFromModule<PercentageChart>(PLIVOR_CHART_MODULE_PATH)};

    // A file the teacher handed out, and the files the learner opened.
    std::vector<PublishedFile> handedOut{{"unit1.plv", "Unit 1", 1'800'000'000'000}};
    // Names are added in the order of opening, so a test can tell a window that merely closed from
    // one that opened a file.
    std::vector<std::string> opened;
    // The list callback reads handedOut when it is called, so a test may change that member any
    // time before showFiles().
    TClassFilesDialog filesDialog{program.test.platform,
                                  [this] {
                                      return ClassAnswer<std::vector<PublishedFile>>{handedOut, ""};
                                  },
                                  [this](const PublishedFile& file) {
                                      opened.push_back(file.name);
                                      return std::string();
                                  }};
};

TEST_F(ClassWindowsByKeys, TheTeachersWindowCountsWholePercentsTruncatedAsTheLearnersDo)
{
    ASSERT_TRUE(recordWindow.refresh());
    EXPECT_EQ(recordWindow.LearnerTable->item(0, 4)->text(), QStringLiteral("66 %"));
    EXPECT_EQ(recordWindow.MissedTable->item(0, 3)->text(), QStringLiteral("2 / 3 人 (66 %)"));
    ASSERT_TRUE(recordWindow.chart());
    ASSERT_EQ(recordWindow.chart()->shownPoints().size(), 1u);
    // The comparison is exact because the point itself is a whole number: a chart fed with 66.67
    // would fail here, even if its label were cut to 66.
    EXPECT_EQ(recordWindow.chart()->shownPoints()[0].percent, 66.0);
}

TEST_F(ClassWindowsByKeys, TheGradeBookSaysWhereItWasWritten)
{
    recordWindow.refresh();
    const std::string path = program.folder.file("grades.csv");
    // The path has to be queued before the click, as the save question is answered from this list
    // while the click is being handled.
    program.test.dialogs.saveAnswers.push_back(path);
    recordWindow.ExportButton->click();
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_EQ(program.test.dialogs.messages.size(), 1);
    EXPECT_TRUE(program.test.dialogs.messages[0].contains(QString::fromStdString(path)))
        << program.test.dialogs.messages[0].toStdString();
    EXPECT_TRUE(program.test.dialogs.messages[0].contains(QStringLiteral("1 人")));
}

TEST_F(ClassWindowsByKeys, TabLeavesTheTeachersTablesAndTheArrowsMoveBetweenTheirRows)
{
    ClassRecord many = twoOfThree();
    // Copies of the first row give each table two rows, since the arrow keys have nowhere to move
    // in a table of one.
    many.learners.push_back(many.learners[0]);
    many.missed.push_back(many.missed[0]);
    TClassRecordWindow window(
        program.test.platform,
        [&] {
            return ClassAnswer<ClassRecord>{many, ""};
        },
        [&](const std::string&) {
            return ClassAnswer<std::vector<ClassMissedRecord>>{many.missed, ""};
        },
        []() -> std::unique_ptr<PercentageChart> { throw ToolkitError("no chart here"); });
    window.refresh();
    window.show();
    expectTableKeys(window.LearnerTable);
    expectTableKeys(window.MissedTable, window.CloseButton);
}

TEST_F(ClassWindowsByKeys, EscClosesEachClassWindow)
{
    recordWindow.refresh();
    recordWindow.show();
    // The key goes to the table and not to the window, so this also shows that a table with the
    // focus does not keep Esc for itself.
    focusAfterKey(recordWindow.LearnerTable, Qt::Key_Escape);
    EXPECT_FALSE(recordWindow.isVisible()) << "クラスの記録";

    filesDialog.showFiles();
    focusAfterKey(filesDialog.FileTable, Qt::Key_Escape);
    EXPECT_FALSE(filesDialog.isVisible()) << "クラスの問題";
    EXPECT_TRUE(opened.empty());

    program.app.classWindows.showJoinDialog();
    TJoinDialog& join = *program.app.classWindows.joinDialog();
    focusAfterKey(join.ServerBox, Qt::Key_Escape);
    EXPECT_FALSE(join.isVisible()) << "クラスに参加";
}

TEST_F(ClassWindowsByKeys, EnterOnARowOpensItsFileAndTabLeavesTheTable)
{
    handedOut.push_back({"unit2.plv", "Unit 2", 1'800'000'100'000});
    filesDialog.showFiles();
    expectTableKeys(filesDialog.FileTable, filesDialog.OpenButton);

    // Enter acts on the row that the key check above left current, so the order of these two steps
    // matters. The whole list is compared: one press opens one file.
    focusAfterKey(filesDialog.FileTable, Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<std::string>{"unit2.plv"});
    EXPECT_FALSE(filesDialog.isVisible());
}

TEST_F(ClassWindowsByKeys, ALongFileNameLeavesTheDateInView)
{
    // 296 letters and the four of ".plv" make a name of 300 characters. It is set before
    // showFiles() because the table is filled from handedOut at that moment.
    handedOut[0].name = std::string(296, 'n') + ".plv";
    filesDialog.showFiles();
    QTableWidget* table = filesDialog.FileTable;
    // The column's left edge in viewport coordinates plus its width gives its right edge; if that
    // is within the viewport, the date is reached without scrolling sideways.
    const int dateEnd = table->columnViewportPosition(2) + table->columnWidth(2);
    EXPECT_LE(dateEnd, table->viewport()->width());
    // The column has to be strictly wider than the text, since a cell also needs some room around
    // it before the date is drawn uncut.
    EXPECT_GT(table->columnWidth(2), table->fontMetrics().horizontalAdvance(table->item(0, 2)->text()))
        << "the date whole";
    EXPECT_EQ(table->item(0, 1)->toolTip(), QString::fromStdString(handedOut[0].name)) << "the name whole in its tip";
}

} // namespace
