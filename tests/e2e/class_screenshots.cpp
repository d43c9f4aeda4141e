// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_screenshots.h"

#include "app/plivor_app.h"
#include "class/class_admin.h"
#include "class/class_publishing.h"
#include "class/pg_connection.h"
#include "classroom/class_files_dialog.h"
#include "classroom/class_record_window.h"
#include "data/cp932.h"
#include "data/line_list.h"
#include "data/question_file.h"
#include "support/temp_folder.h"
#include "support/throwaway_cluster.h"

#include <QApplication>
#include <iostream>

namespace {

// Fills a throw-away class with learners, answers, drills and a published question file, then has
// the program join it as the teacher and saves a picture of each of two class windows. The order
// matters: the class and its learners come first, because the inserted rows are selected from the
// learners table, and publishing and joining come before the windows open. The sample's English
// sentences reach the database as one array parameter, which the answers pick from by record
// number. Each picture is taken only after pending Qt events have been handled, so that the window
// has had its chance to lay itself out and paint.
void show(QWidget* window, const QString& out, const QString& name)
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = out + QLatin1Char('/') + name + QStringLiteral(".png");
    // Renders the widget itself rather than the screen, so the title bar and windows lying over it
    // stay out of the picture.
    window->grab().save(path);
    std::cout << path.toStdString() << '\n';
}

// The sample's English sentences as a PostgreSQL array literal.
std::string englishArray(const std::string& sampleFile)
{
    // The answers use records n % 25 + 1, and PostgreSQL arrays count from 1, so the sample needs
    // 25 quiz records; a subscript past the end would give NULL.
    LineList lines;
    lines.loadFromFile(sampleFile);
    std::string array = "{";
    for (int record = 0; record < question::quizRecordCount(lines.count()); ++record) {
        array += record ? ",\"" : "\"";
        // Converted before escaping: the second byte of a CP932 character can equal a backslash,
        // and escaping that byte would break the character.
        for (const char c : cp932::toUtf8(lines.get(question::lineOf(record, question::English)))) {
            if (c == '"' || c == '\\')
                array += '\\';
            array += c;
        }
        array += '"';
    }
    return array + "}";
}

} // namespace

void saveClassWindows(PlivorApp& app, const std::string& sampleFile, const QString& out)
{
    // Declared before the connections held below, so it is destroyed after they have closed.
    ThrowawayCluster cluster;
    ScopedTempDir papers;
    PgConnection administrator(cluster.makeSchoolDatabase("class3a"));
    const ClassAdmin::InitOutcome made = ClassAdmin(administrator).init({}, papers.file("teacher.csv"));
    // Ordered by name, the learners get i = 1, 2, 3, and an answer's remainder must be below 3 + w
    // + i: for i = 1 that is 4 of 10 in week 0 and 9 of 10 in week 5.
    ClassAdmin(administrator)
        .addLearners({{"s2024001", "山田 太郎"}, {"s2024002", "鈴木 花子"}, {"s2024003", "佐藤 次郎"}},
                     papers.file("passwords.csv"));
    // Six weeks of the sample, each learner better week by week at a pace of
    // their own, a few sentences hard for everyone.
    PgConnection(cluster.superuser("class3a"))
        .run(R"(
            INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, correct,
                                       answer, seconds, due_on)
            SELECT l.name, gen_random_uuid(),
                   '2026-11-02 09:00 Asia/Tokyo'::timestamptz + (w * 7 + n % 5) * interval '1 day'
                       + n * interval '2 minutes',
                   'sample.plv', n % 25 + 1, 'record', ($1::text[])[n % 25 + 1],
                   (n * 7 + w * 3 + length(l.full_name) * i) % 10 < 3 + w + i AND n % 25 NOT IN (4, 11, 17), '', 6,
                   current_date + (n * i) % 29 - 7
            FROM (SELECT name, full_name, row_number() OVER (ORDER BY name)::int AS i FROM plivor.learners) l,
                 generate_series(0, 5) w, generate_series(0, 49) n)",
             {englishArray(sampleFile)});
    // Two drills of the 25 sentences a week each.
    PgConnection(cluster.superuser("class3a")).run(R"(
            INSERT INTO plivor.drills(learner, id, ended_at, file, asked, correct, percent)
            SELECT name, gen_random_uuid(), '2026-11-02 09:00 Asia/Tokyo'::timestamptz + (w * 7 + d * 3) * interval '1 day',
                   'sample.plv', 25, 15, 60
            FROM plivor.learners, generate_series(0, 5) w, generate_series(0, 1) d)");
    PgConnection teacher(cluster.overNetwork("class3a", made.roles.teacher), made.teacher->password);
    // Done before the program opens the class files, so that there is a handed-out file to
    // picture.
    publish(teacher, readForPublishing(sampleFile));

    app.classMembership.join(cluster.overNetwork("class3a", made.roles.teacher), made.teacher->password);
    app.classWindows.showClassFiles();
    show(app.classWindows.classFilesDialog(), out, QStringLiteral("class-files"));
    app.classWindows.classFilesDialog()->close();
    app.classWindows.showClassRecord();
    show(app.classWindows.classRecordWindow(), out, QStringLiteral("class-record"));
    app.classWindows.classRecordWindow()->close();
}
