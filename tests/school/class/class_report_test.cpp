// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's numbers for a scripted class of three learners, read from
// the totals the server keeps as answers arrive, and the grade book's CSV.
#include "class/class_error.h"
#include "class/class_report.h"
#include "class/class_schema.h"
#include "class/learner_progress_csv.h"
#include "class_fixture.h"

#include <chrono>
#include <cstdio>

namespace {

// Plays two weeks of answers and drills by learners a and b into a class, with c idle, and checks
// each figure the teacher reads from them. ScriptedDates moves the script near today, and the
// ClassReport constructor sends it under the learners' own logins. The tests then read progress
// per learner, missed records and weekly results as the teacher, or try the same as a learner. The
// last two build older classes in databases of their own and upgrade them, to show that the
// figures come through.
const std::string Tokyo = "Asia/Tokyo";
// 2026-12-16 as a review day (days since 1970-01-01): the last day the class
// below is scripted to practise on.
constexpr int64_t December16 = 20803;
constexpr int64_t MsPerDay = 86'400'000;

// The class is scripted in two weeks of December 2026. Every date the tests
// write and expect is moved on by one whole number of weeks, so that the last
// lies a few days before today: the server refuses answers more than a year
// older than its clock, and weekdays and the weeks from Monday in Tokyo (a
// time zone without summer time) stay as scripted.
class ScriptedDates {
public:
    ScriptedDates()
    {
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        // The 3 days keep the last scripted day in the past even where the local date is ahead of
        // the UTC date used here.
        const int64_t behind = today.time_since_epoch().count() - 3 - December16;
        // Rounds down to whole weeks, so the last scripted day lands 3 to 9 days before today:
        // behind = 27 gives a shift of 21 and leaves it 9 days back. Plain division rounds towards
        // zero, so negative values need their own branch: -1 has to give -7, not 0, and -8 gives
        // -14.
        shiftDays_ = 7 * (behind >= 0 ? behind / 7 : -((-behind + 6) / 7));
    }

    // "2026-12-08 10:00" or "2026-12-08", moved on; what follows the date stays.
    std::string operator()(std::string_view scripted) const
    {
        int year = 0;
        unsigned month = 0, day = 0;
        EXPECT_EQ(std::sscanf(std::string(scripted.substr(0, 10)).c_str(), "%d-%u-%u", &year, &month, &day), 3);
        // Adding days to a sys_days carries over the ends of months and years: 2026-12-08 moved on
        // by 28 days becomes 2027-01-05.
        const std::chrono::sys_days date =
            std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))
            + std::chrono::days(shiftDays_);
        const std::chrono::year_month_day moved(date);
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(moved.year()),
                      static_cast<unsigned>(moved.month()), static_cast<unsigned>(moved.day()));
        return text + std::string(scripted.substr(10));
    }
    int64_t reviewDay(int64_t scripted) const { return scripted + shiftDays_; }
    int64_t weekStartMs(int64_t scripted) const { return scripted + shiftDays_ * MsPerDay; }

private:
    int64_t shiftDays_ = 0;
};

class ClassReport : public ClassTest {
protected:
    // The script adds up to three answers, two of them right, and one drill for a, and to four
    // answers, one right, and two drills for b. The figures expected in the tests follow from
    // these rows, so a changed line here changes several of them.
    ClassReport()
    {
        addLearners({"a", "b", "c"});
        // Two weeks of December 2026 (moved on), Tokyo time; c never practised. a's
        // program sends its review schedule: record 1 is due since the 10th,
        // record 2 was due on the 9th, then put off to the 30th. b's
        // answers come without one.
        answer("a", "2026-12-08 10:00", "unit1.plv", 1, true, "2026-12-10");
        answer("a", "2026-12-08 10:01", "unit1.plv", 2, false, "2026-12-09");
        answer("a", "2026-12-15 09:00", "unit1.plv", 2, true, "2026-12-30");
        drillEnd("a", "2026-12-15 09:05");
        answer("b", "2026-12-09 11:00", "unit1.plv", 2, false);
        answer("b", "2026-12-09 11:01", "unit1.plv", 3, false);
        drillEnd("b", "2026-12-09 11:05");
        answer("b", "2026-12-16 08:00", "unit1.plv", 3, false);
        answer("b", "2026-12-16 08:05", "unit2.plv", 1, true);
        drillEnd("b", "2026-12-16 08:10");
    }

    // Sent as the learner sends it: under the learner's own login.
    void answer(const std::string& who, const std::string& tokyoTime, const std::string& file, int record, bool right,
                PgParam dueOn = std::nullopt)
    {
        // The zone's name is joined to the time, so 10:00 means Tokyo time whatever zone the
        // session uses. No learner is named in the row, which counts for the login it is sent
        // under. Without dueOn a NULL goes out, as from a program that sends no schedule.
        asLearner(who).run("INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, correct, "
                           "answer, seconds, due_on) VALUES (gen_random_uuid(), ($1 || ' Asia/Tokyo')::timestamptz, "
                           "$2, $3::integer, 'record ' || $3, 'Sentence ' || $3 || '.', $4::boolean, '', 2, $5::date)",
                           {dates(tokyoTime), file, std::to_string(record), right ? "true" : "false",
                            dueOn ? PgParam(dates(*dueOn)) : std::nullopt});
    }
    void drillEnd(const std::string& who, const std::string& tokyoTime)
    {
        asLearner(who).run("INSERT INTO plivor.drills(id, ended_at, file, asked, correct, percent) "
                           "VALUES (gen_random_uuid(), ($1 || ' Asia/Tokyo')::timestamptz, 'unit1.plv', 2, 1, 50)",
                           {dates(tokyoTime)});
    }

    // Stands before december16, which is worked out from it; the constructor's body can use it
    // because all members are ready by then.
    const ScriptedDates dates;
    const int64_t december16 = dates.reviewDay(December16);
    PgConnection teacher = asTeacher();
};

TEST_F(ClassReport, PerLearner)
{
    // The numbers are drills, answers and right answers. a was last active at 09:05, when the
    // drill ended, not at the last answer at 09:00. The last field is 1 for a, as only record 1 is
    // due by the 16th, but empty for b, whose answers carry no due dates; that is not the same as
    // 0. c never practised and is still listed.
    EXPECT_EQ(
        learnerProgress(teacher, Tokyo, december16),
        (std::vector<LearnerProgress>{{learner("a"), "Learner a", 1, 3, 2, dates("2026-12-15 09:05"), 1},
                                      {learner("b"), "Learner b", 2, 4, 1, dates("2026-12-16 08:10"), std::nullopt},
                                      {learner("c"), "Learner c", 0, 0, 0, "", std::nullopt}}));
    // On the 30th both of a's records are due.
    EXPECT_EQ(learnerProgress(teacher, Tokyo, december16 + 14).front().dueRecords, 2);
}

TEST_F(ClassReport, PerRecordOrderedAsALearnersOwnTableWithTheShareOfLearnersWhoMissedIt)
{
    const ClassFiles answered = classFiles(teacher, 10);
    EXPECT_TRUE(answered.handedOut.empty());
    // The file answered last comes first: unit2.plv was answered at 08:05 on the 16th, unit1.plv
    // at 08:00.
    EXPECT_EQ(answered.others, (std::vector<std::string>{"unit2.plv", "unit1.plv"}));
    // What the teacher hands out comes first; of the others only the latest are listed.
    teacher.run("INSERT INTO plivor.published_files(name, title, content) VALUES ('unit1.plv', 'Unit 1', '')");
    EXPECT_EQ(classFiles(teacher, 10).handedOut, (std::vector<std::string>{"unit1.plv"}));
    EXPECT_EQ(classFiles(teacher, 10).others, (std::vector<std::string>{"unit2.plv"}));
    // Any learner can send an answer under any file name, and this one is the newest of all. With
    // a limit of 1 it takes the only place among the others, but it cannot push out what the
    // teacher handed out.
    asLearner("c").run("INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, correct, "
                       "answer, seconds) VALUES (gen_random_uuid(), now(), 'FORGED.plv', 1, 'r', 'e', false, '', 1)");
    EXPECT_EQ(classFiles(teacher, 1).others, (std::vector<std::string>{"FORGED.plv"}));
    EXPECT_EQ(classFiles(teacher, 1).handedOut, (std::vector<std::string>{"unit1.plv"}));
    // Both missed twice: the one asked fewer times first.
    EXPECT_EQ(classMostMissed(teacher, "unit1.plv", 100),
              (std::vector<ClassMissedRecord>{{3, "Sentence 3.", 2, 2, 1, 1}, {2, "Sentence 2.", 2, 3, 2, 2}}));
    EXPECT_EQ(classMostMissed(teacher, "unit1.plv", 1).size(), 1u);
    // The only answer to unit2.plv was right, so the list is empty rather than holding a record
    // with no misses.
    EXPECT_TRUE(classMostMissed(teacher, "unit2.plv", 100).empty());
}

TEST_F(ClassReport, PerWeekFromMondayInTheTeachersTimeZone)
{
    // The scripted weeks start at midnight in Tokyo on Monday the 7th and Monday the 14th, which
    // is 15:00 UTC on the Sunday before. The first holds two answers each from a and b, one of
    // them right; the second holds one from a and two from b, two of them right.
    EXPECT_EQ(weeklyResults(teacher, Tokyo), (std::vector<WeekResult>{{dates.weekStartMs(1'796'569'200'000), 4, 1},
                                                                      {dates.weekStartMs(1'797'174'000'000), 3, 2}}));
}

TEST_F(ClassReport, TheGradeBooksCsv)
{
    // The text starts with the UTF-8 byte order mark and ends its lines with CR LF. The share is
    // rounded to one decimal: 2 of 3 is 66.7 and 1 of 4 is 25.0. c has no answers to divide by, so
    // the share stays empty instead of showing 0, as do the last activity and the due count.
    EXPECT_EQ(learnerProgressCsv(learnerProgress(teacher, Tokyo, december16)),
              "\xEF\xBB\xBFlogin,full name,drills,answers,right,% right,last active,due for review\r\n" + learner("a")
                  + ",Learner a,1,3,2,66.7," + dates("2026-12-15 09:05") + ",1\r\n" + learner("b")
                  + ",Learner b,2,4,1,25.0," + dates("2026-12-16 08:10") + ",\r\n" + learner("c")
                  + ",Learner c,0,0,0,,,\r\n");
}

TEST_F(ClassReport, ALearnersLoginIsRefusedTheClassAndSeesOnlyItsOwnRows)
{
    PgConnection b = asLearner("b");
    try {
        learnerProgress(b, Tokyo, december16);
        ADD_FAILURE() << "a learner read the class";
    } catch (const ClassError& error) {
        EXPECT_EQ(error.kind(), ClassError::Kind::NotTeacher) << error.what();
        EXPECT_NE(learnerWords(error).find("先生だけ"), std::string::npos);
    }
    EXPECT_THROW(weeklyResults(b, Tokyo), ClassError);
    EXPECT_THROW(classFiles(b, 10), ClassError);
    // The table holds seven answers, three from a and four from b. The same SELECT under b's login
    // counts b's four without any condition in the statement.
    EXPECT_EQ(b.run("SELECT count(*) FROM plivor.answers").integer(0, 0), 4);
}

TEST_F(ClassReport, ALearnerCannotWriteTheTotalsButThroughTheirOwnAnswers)
{
    PgConnection a = asLearner("a");
    // Two of the statements name the learner's own row through session_user, and even that is
    // refused. The totals change when answers are stored, and a learner has no right to write to
    // them directly.
    for (const char* write : {"INSERT INTO plivor.learner_totals(learner, answers) VALUES (session_user, 1000)",
                              "UPDATE plivor.record_totals SET wrong = 0",
                              "INSERT INTO plivor.quarter_totals VALUES (session_user, now(), 1000, 1000)"}) {
        try {
            a.run(write);
            ADD_FAILURE() << "a learner changed the totals: " << write;
        } catch (const ClassError& error) {
            EXPECT_EQ(error.sqlState(), "42501") << write;
        }
    }
}

TEST_F(ClassReport, AnAnswerSentAgainIsCountedOnce)
{
    // The fixed id makes both runs send the same answer, and ON CONFLICT DO NOTHING drops the
    // second without an error. The totals must therefore count rows that were stored, not
    // statements that were run.
    const std::string sameRow = "INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, "
                                "correct, answer, seconds) VALUES ('6f9619ff-8b86-d011-b42d-00c04fc964ff', '"
                                + dates("2026-12-16 09:00")
                                + "+09', 'unit1.plv', 1, 'record 1', 'Sentence 1.', false, "
                                  "'', 2) ON CONFLICT DO NOTHING";
    PgConnection c = asLearner("c");
    c.run(sameRow);
    c.run(sameRow);
    const LearnerProgress counted = learnerProgress(teacher, Tokyo, december16).back();
    EXPECT_EQ(counted.answers, 1);
    // a answered record 1 right and c missed it: missed 1 of 2 times, by 1 of 2 learners. With the
    // fewest misses it comes last.
    EXPECT_EQ(classMostMissed(teacher, "unit1.plv", 100).back(), (ClassMissedRecord{1, "Sentence 1.", 1, 2, 1, 2}));
    // The second week had 3 answers with 2 right; the wrong one from c makes it 4 with 2 right.
    EXPECT_EQ(weeklyResults(teacher, Tokyo).back(), (WeekResult{dates.weekStartMs(1'797'174'000'000), 4, 2}));
}

TEST_F(ClassReport, AnOlderClassGainsTotalsOfTheAnswersItHeldAndKeepsThemAfterwards)
{
    // A second database on the same server. Roles belong to the cluster, so those made for this
    // test's class can be used here too.
    PgConnection server(cluster.makeSchoolDatabase(database + "_older"));
    // The last version before the server kept totals.
    class_schema::upgrade(server, roles, 2);
    // These rows are written through the administrator's connection, so each names its learner. No
    // totals exist at this version, and the upgrade below has to work them out from the stored
    // rows.
    server.runScript("INSERT INTO plivor.learners(name, full_name) VALUES ('x', 'X');"
                     "INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, "
                     "correct, answer, seconds) VALUES "
                     "('x', gen_random_uuid(), '"
                     + dates("2026-12-08 10:00")
                     + "+09', 'unit1.plv', 2, 'r', "
                       "'Sentence 2.', false, '', 2), "
                       "('x', gen_random_uuid(), '"
                     + dates("2026-12-15 10:00")
                     + "+09', 'unit1.plv', 2, 'r', "
                       "'Sentence 2.', true, '', 2);"
                       "INSERT INTO plivor.drills(learner, id, ended_at, file, asked, correct, percent) "
                       "VALUES ('x', gen_random_uuid(), '"
                     + dates("2026-12-15 10:05") + "+09', 'unit1.plv', 2, 1, 50);");
    class_schema::upgrade(server, roles);

    // The count of due records is empty because the rows written before the upgrade have no due
    // dates.
    EXPECT_EQ(learnerProgress(server, Tokyo, december16),
              (std::vector<LearnerProgress>{{"x", "X", 1, 2, 1, dates("2026-12-15 10:05"), std::nullopt}}));
    EXPECT_EQ(classMostMissed(server, "unit1.plv", 100),
              (std::vector<ClassMissedRecord>{{2, "Sentence 2.", 1, 2, 1, 1}}));
    EXPECT_EQ(weeklyResults(server, Tokyo), (std::vector<WeekResult>{{dates.weekStartMs(1'796'569'200'000), 1, 0},
                                                                     {dates.weekStartMs(1'797'174'000'000), 1, 1}}));

    // The first answer stored after the upgrade has to be added to the totals the upgrade made: 2
    // answers become 3, and its due date, the 16th, makes one record due on that day.
    server.run("INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, correct, "
               "answer, seconds, due_on) VALUES ('x', gen_random_uuid(), '"
               + dates("2026-12-16 10:00") + "+09', 'unit1.plv', 2, 'r', 'Sentence 2.', false, '', 2, '"
               + dates("2026-12-16") + "')");
    EXPECT_EQ(learnerProgress(server, Tokyo, december16),
              (std::vector<LearnerProgress>{{"x", "X", 1, 3, 1, dates("2026-12-16 10:00"), 1}}));
}

TEST_F(ClassReport, AClassWithSharedTotalsGetsEachLearnersOwnAndTheSameFigures)
{
    // Version 3 kept one row of totals per quarter-hour for the whole class.
    PgConnection server(cluster.makeSchoolDatabase(database + "_shared"));
    class_schema::upgrade(server, roles, 3);
    // now() keeps one value through the statement, so the three answers fall into the same
    // quarter-hour whenever the test runs, and the shared layout holds them in one row.
    server.runScript(R"(
        INSERT INTO plivor.learners(name, full_name) VALUES ('x', 'X'), ('y', 'Y');
        INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, correct, answer,
                                   seconds, due_on)
        VALUES ('x', gen_random_uuid(), now() - interval '1 hour', 'unit1.plv', 2, 'r', 'Sentence 2.', false, '', 2,
                current_date),
               ('y', gen_random_uuid(), now() - interval '1 hour', 'unit1.plv', 2, 'r', 'Sentence 2.', true, '', 2,
                NULL),
               ('y', gen_random_uuid(), now() - interval '1 hour', 'unit1.plv', 3, 'r', 'Sentence 3.', false, '', 2,
                NULL);
    )");
    // The day asked about lies far ahead, so x's record, due on the current date, counts as due
    // whenever the test runs. One lambda makes both readings, so before and after the upgrade are
    // compared on equal terms.
    const auto figures = [&] {
        return std::make_tuple(learnerProgress(server, Tokyo, december16 + 100'000),
                               classMostMissed(server, "unit1.plv", 100), weeklyResults(server, Tokyo));
    };
    const auto before = figures();
    // Makes sure that the old layout is really in place; otherwise the count of 2 after the
    // upgrade would prove nothing.
    ASSERT_EQ(server.run("SELECT count(*) FROM plivor.quarter_totals").integer(0, 0), 1);
    class_schema::upgrade(server, roles);

    EXPECT_EQ(figures(), before);
    EXPECT_EQ(server.run("SELECT count(*) FROM plivor.quarter_totals").integer(0, 0), 2) << "one row per learner";
    // Rows written from now on go to their learner's own totals, and impossible ones are refused.
    server.run("INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, correct, "
               "answer, seconds) VALUES ('x', gen_random_uuid(), now(), 'unit1.plv', 3, 'r', 'Sentence 3.', false, "
               "'', 2)");
    // y had missed record 3 before the upgrade, and now x misses it too: 2 of 2 times, by 2 of 2
    // learners. That puts it ahead of record 2, missed once.
    EXPECT_EQ(classMostMissed(server, "unit1.plv", 100).at(0), (ClassMissedRecord{3, "Sentence 3.", 2, 2, 2, 2}));
    try {
        server.run("INSERT INTO plivor.drills(learner, id, ended_at, file, asked, correct, percent) "
                   "VALUES ('x', gen_random_uuid(), now(), 'unit1.plv', 2, 3, 150)");
        ADD_FAILURE() << "an impossible drill was kept";
    } catch (const ClassError& error) {
        // 23514 is PostgreSQL's code for a violated check constraint: 3 right out of 2 asked, at
        // 150 percent, cannot be.
        EXPECT_EQ(error.sqlState(), "23514");
    }
}

} // namespace
