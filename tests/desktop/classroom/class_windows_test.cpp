// SPDX-License-Identifier: GPL-3.0-or-later
// The class's other windows against a throw-away server: the files the
// teacher handed out, opened by a learner, and the teacher's record of the
// class with its grade book.
#include "class/class_publishing.h"
#include "class/class_report.h"
#include "class/learner_progress_csv.h"
#include "classroom/class_files_dialog.h"
#include "classroom/class_record_window.h"
#include "drill/drill.h"
#include "history/review_days.h"
#include "main/form1.h"
#include "program_in_class.h"
#include "support/records.h"
#include "toolkit/display_text.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/t_button.h"
#include "toolkit/t_menu_item.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTimeZone>

namespace {

// Runs the learner's file window and the teacher's record window inside the whole program, with a
// real class database behind them. One fixture publishes a question file with a voice, and its
// tests join as a learner, open the file through the File menu and compare the learner's copy byte
// for byte with the teacher's. The other writes answers straight into the database under each
// learner's login, and its tests then read the tables, the chart and the exported grade book. The
// fixtures fill the server first and leave joining to each test, because the menu items are
// offered only after a login that may use them.
class HandedOutFiles : public ProgramInClass {
protected:
    HandedOutFiles()
    {
        addLearners({"a"});
        std::filesystem::create_directory(folder.file("teacher"));
        // The voice has to lie beside the question file before handOut() runs, as publishing reads
        // the folder's files from there.
        writeBytes(folder.file("teacher/one.ogg"), "OggS the first voice");
        handOut("Unit 1");
    }

    void handOut(const std::string& title)
    {
        Record voiced = numberedRecord(1);
        // The text of record 1 names the voice file; record 2 has none, so the file mixes both
        // kinds.
        voiced.japanese += "/one.ogg";
        // The path is the same on each call, so a second call replaces unit1.plv under its old
        // name with a new title instead of handing out another file.
        writeBytes(folder.file("teacher/unit1.plv"), questionFile(title, {voiced, numberedRecord(2)}));
        PgConnection teacher = asTeacher();
        publish(teacher, readForPublishing(folder.file("teacher/unit1.plv")));
    }

    TClassFilesDialog& filesDialog() { return *program.app.classWindows.classFilesDialog(); }
    // The learner's copies go into a "class" folder under the program's data folder, apart from
    // the teacher's originals in the test's own folder.
    std::string copyOf(const char* name) const { return program.history.places.dataFolder + "/class/" + name; }
};

TEST_F(HandedOutFiles, ALearnerOpensTheTeachersFileWithItsVoicesAndGetsItAgainWhenRepublished)
{
    EXPECT_FALSE(offered(form().ClassFiles1));
    joinAsLearner("a");
    ASSERT_TRUE(offered(form().ClassFiles1));

    form().ClassFiles1->performClick();
    ASSERT_EQ(filesDialog().FileTable->rowCount(), 1);
    EXPECT_EQ(filesDialog().FileTable->item(0, 0)->text(), QStringLiteral("Unit 1"));
    EXPECT_EQ(filesDialog().FileTable->item(0, 1)->text(), QStringLiteral("unit1.plv"));
    program.click(filesDialog().OpenButton);
    EXPECT_FALSE(filesDialog().isVisible()) << filesDialog().Message->text().toStdString();
    EXPECT_EQ(program.drill().fileName(), copyOf("unit1.plv"));
    EXPECT_EQ(form().caption(), sjis(" Kavri Rura - Unit 1"));
    EXPECT_EQ(readBytes(copyOf("unit1.plv")), readBytes(folder.file("teacher/unit1.plv")));
    // The learner never asks for the voice by name: opening the question file has to bring it
    // along.
    EXPECT_EQ(readBytes(copyOf("one.ogg")), "OggS the first voice");

    // The name stays and only the content changes, so a program that kept its existing copy would
    // fail the comparison of bytes below.
    handOut("Unit 1, second edition");
    form().ClassFiles1->performClick();
    EXPECT_EQ(filesDialog().FileTable->item(0, 0)->text(), QStringLiteral("Unit 1, second edition"));
    program.click(filesDialog().OpenButton);
    EXPECT_EQ(readBytes(copyOf("unit1.plv")), readBytes(folder.file("teacher/unit1.plv")));
    EXPECT_EQ(form().caption(), sjis(" Kavri Rura - Unit 1, second edition"));
}

TEST_F(HandedOutFiles, NothingHandedOutIsSaidInWords)
{
    // The fixture's constructor has already handed out unit1.plv, so it is withdrawn before the
    // learner joins.
    PgConnection teacher = asTeacher();
    unpublish(teacher, "unit1.plv");
    joinAsLearner("a");
    form().ClassFiles1->performClick();
    EXPECT_EQ(filesDialog().FileTable->rowCount(), 0);
    EXPECT_FALSE(filesDialog().OpenButton->isEnabled());
    EXPECT_EQ(filesDialog().Message->text(), QStringLiteral("配られた問題ファイルはまだありません。"));
}

// Four answers are set up so that each figure can be worked out by hand. In unit1.plv a has record
// 1 right and record 2 wrong, and b has record 2 wrong; in unit2.plv b has record 1 right. Only
// unit1.plv is handed out, which makes unit2.plv a file that was answered but never published.
class TeachersWindow : public ProgramInClass {
protected:
    TeachersWindow()
    {
        addLearners({"a", "b"});
        // a's program sends its review schedule (record 1 due the day before
        // the program's clock, record 2 the day after); b's answers come
        // without one.
        const int64_t today = review_days::dayOf(program.test.clock.milliseconds);
        // The due days are counted from the program's clock, not the server's date, so one record
        // is due and one is not whenever the test runs.
        answer("a", "unit1.plv", 1, true, std::to_string(today - 1));
        answer("a", "unit1.plv", 2, false, std::to_string(today + 1));
        answer("b", "unit1.plv", 2, false);
        answer("b", "unit2.plv", 1, true);
        asTeacher().run("INSERT INTO plivor.published_files(name, title, content) VALUES ('unit1.plv', 'Unit 1', '')");
    }

    // Inserts under the learner's own login, so the server knows whose answer it is without being
    // told a name. The due day is a count of days added to 1970-01-01; with no value the sum is
    // null and the answer carries no schedule.
    void answer(const std::string& who, const std::string& file, int record, bool right, PgParam dueDay = std::nullopt)
    {
        asLearner(who).run("INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, correct, "
                           "answer, seconds, due_on) VALUES (gen_random_uuid(), now(), $1, $2::integer, 'record', "
                           "'Sentence ' || $2 || '.', $3::boolean, '', 2, date '1970-01-01' + $4::integer)",
                           {file, std::to_string(record), right ? "true" : "false", dueDay});
    }

    TClassRecordWindow& window() { return *program.app.classWindows.classRecordWindow(); }
};

TEST_F(TeachersWindow, ShowsTheClassPerLearnerPerRecordAndPerWeekAndExportsTheGradeBook)
{
    EXPECT_FALSE(offered(form().ClassRecord1));
    joinAsTeacher();
    ASSERT_TRUE(offered(form().ClassRecord1));
    EXPECT_FALSE(program.app.classMembership.state()) << "the teacher's login sends nothing";

    form().ClassRecord1->performClick();
    ASSERT_TRUE(window().isVisible());
    EXPECT_FALSE(window().Message->isVisible()) << window().Message->text().toStdString();
    ASSERT_EQ(window().LearnerTable->rowCount(), 2);
    const auto cell = [](QTableWidget* table, int row, int column) {
        return table->item(row, column)->text().toStdString();
    };
    EXPECT_EQ(cell(window().LearnerTable, 0, 0), learner("a"));
    EXPECT_EQ(cell(window().LearnerTable, 0, 3), "2");
    // One of a's two answers is right.
    EXPECT_EQ(cell(window().LearnerTable, 0, 4), "50 %");
    EXPECT_EQ(cell(window().LearnerTable, 0, 6), "1") << "records due for review";
    EXPECT_EQ(cell(window().LearnerTable, 1, 1), "Learner b");
    EXPECT_EQ(cell(window().LearnerTable, 1, 6), "—") << "no schedule came with b's answers";
    // The file handed out first; the others, answered later, behind the last item.
    ASSERT_EQ(window().FileBox->count(), 2);
    EXPECT_EQ(window().FileBox->currentText(), QStringLiteral("unit1.plv"));
    EXPECT_EQ(window().FileBox->itemText(1), QStringLiteral("配っていないファイル (1)…"));
    ASSERT_EQ(window().MissedTable->rowCount(), 1);
    EXPECT_EQ(cell(window().MissedTable, 0, 0), "2");
    // Record 2 was answered twice and missed twice; the next column counts learners instead of
    // answers, here both of them.
    EXPECT_EQ(cell(window().MissedTable, 0, 2), "2 / 2");
    EXPECT_EQ(cell(window().MissedTable, 0, 3), "2 / 2 人 (100 %)");
    ASSERT_TRUE(window().chart());
    EXPECT_EQ(window().chart()->shownPoints().size(), 1u);
    // The chart takes in both files: 2 right of 4 answers is 50 percent, while unit1.plv alone
    // would give 1 of 3.
    EXPECT_DOUBLE_EQ(window().chart()->shownPoints().at(0).percent, 50.0);

    // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits the signal itself.
    window().FileBox->setCurrentIndex(1);
    emit window().FileBox->activated(1);
    // The count stays at 2 because the item that stood for the other files gives way to the single
    // file behind it.
    ASSERT_EQ(window().FileBox->count(), 2);
    EXPECT_EQ(window().FileBox->currentText(), QStringLiteral("unit2.plv"));
    EXPECT_EQ(window().MissedTable->rowCount(), 0) << "unit2.plv was never missed";

    program.test.dialogs.saveAnswers.push_back(folder.file("grades.csv"));
    program.click(window().ExportButton);
    PgConnection teacher = asTeacher();
    // The expected text is worked out afresh from the server with the program's own time zone and
    // day; another day could change the number of records due.
    EXPECT_EQ(readBytes(folder.file("grades.csv")),
              learnerProgressCsv(learnerProgress(teacher, QTimeZone::systemTimeZoneId().toStdString(),
                                                 review_days::dayOf(program.test.clock.milliseconds))));
    // The file begins with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding, directly followed by the header.
    EXPECT_TRUE(readBytes(folder.file("grades.csv")).starts_with("\xEF\xBB\xBFlogin,"));
}

TEST_F(TeachersWindow, WithNothingHandedOutOpensOnTheFilesAnswered)
{
    // Only the publication goes; the answers to both files stay and become the list's sole source.
    asTeacher().run("DELETE FROM plivor.published_files");
    joinAsTeacher();
    form().ClassRecord1->performClick();
    ASSERT_EQ(window().FileBox->count(), 2) << "no choice to bring in the others: they are the list";
    // The constructor inserts the answer to unit2.plv after the others, so changing the order of
    // its answer() calls would change which file comes first here.
    EXPECT_EQ(window().FileBox->currentText(), QStringLiteral("unit2.plv")) << "answered last";
    EXPECT_EQ(window().MissedTable->rowCount(), 0) << "unit2.plv was never missed";
    window().FileBox->setCurrentIndex(1);
    emit window().FileBox->activated(1);
    EXPECT_EQ(window().MissedTable->rowCount(), 1) << "unit1.plv's record 2";
}

TEST_F(TeachersWindow, ALearnersLoginGetsTheServersRefusalInWordsAndSeesNothing)
{
    joinAsLearner("a");
    EXPECT_FALSE(offered(form().ClassRecord1));
    // As `plivor --teacher` opens it.
    program.app.classWindows.showClassRecord();
    EXPECT_TRUE(window().Message->isVisible());
    EXPECT_TRUE(window().Message->text().contains(QStringLiteral("クラスの記録を見られるのは先生だけです")))
        << window().Message->text().toStdString();
    // A refused login has to leave each part of the window empty, not just show the message above
    // figures.
    EXPECT_EQ(window().LearnerTable->rowCount(), 0);
    EXPECT_EQ(window().MissedTable->rowCount(), 0);
    EXPECT_EQ(window().FileBox->count(), 0);
    EXPECT_TRUE(window().chart()->shownPoints().empty());
}

} // namespace
