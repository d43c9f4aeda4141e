// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's numbers for a scripted class of three learners, read from
// the server's aggregates, and the grade book's CSV.
#include "class/class_error.h"
#include "class/class_report.h"
#include "class/learner_progress_csv.h"
#include "class_fixture.h"

namespace {

// Passed to the reports as the teacher's time zone; the rows below are written in Tokyo time as
// well.
const std::string Tokyo = "Asia/Tokyo";

// Fills the class with a fixed set of answers and drills before each test, so every expected
// number below can be counted from the constructor.
class ClassReport : public ClassTest {
protected:
    ClassReport()
    {
        // c is added but gets no rows, so the reports must also show a learner with nothing to
        // count.
        addLearners({"a", "b", "c"});
        // Two weeks of December 2026, Tokyo time; c never practised.
        answer("a", "2026-12-08 10:00", "unit1.plv", 1, true);
        // a misses record 2 here and gets it right a week later, so the record counts as missed
        // once by a, and the two answers fall into different weeks.
        answer("a", "2026-12-08 10:01", "unit1.plv", 2, false);
        answer("a", "2026-12-15 09:00", "unit1.plv", 2, true);
        drillEnd("a", "2026-12-15 09:05");
        answer("b", "2026-12-09 11:00", "unit1.plv", 2, false);
        answer("b", "2026-12-09 11:01", "unit1.plv", 3, false);
        drillEnd("b", "2026-12-09 11:05");
        answer("b", "2026-12-16 08:00", "unit1.plv", 3, false);
        answer("b", "2026-12-16 08:05", "unit2.plv", 1, true);
        drillEnd("b", "2026-12-16 08:10");
    }

    // Sent as the learner sends it: under the learner's own login.
    void answer(const std::string& who, const std::string& tokyoTime, const std::string& file, int record, bool right)
    {
        // Appending the zone's name to the time makes the stored moment independent of the time
        // zone of the session.
        asLearner(who).run("INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, correct, "
                           "answer, seconds) VALUES (gen_random_uuid(), ($1 || ' Asia/Tokyo')::timestamptz, $2, "
                           "$3::integer, 'record ' || $3, 'Sentence ' || $3 || '.', $4::boolean, '', 2)",
                           {tokyoTime, file, std::to_string(record), right ? "true" : "false"});
    }
    void drillEnd(const std::string& who, const std::string& tokyoTime)
    {
        // The drill's own totals are fixed and need not agree with the answers. The tests expect 3
        // answers and 2 right for a, which is the count of the answer rows, not the drill's 2 and
        // 1.
        asLearner(who).run("INSERT INTO plivor.drills(id, ended_at, file, asked, correct, percent) "
                           "VALUES (gen_random_uuid(), ($1 || ' Asia/Tokyo')::timestamptz, 'unit1.plv', 2, 1, 50)",
                           {tokyoTime});
    }

    PgConnection teacher = asTeacher();
};

TEST_F(ClassReport, PerLearner)
{
    // The last activity is the end of the last drill where that is later than the last answer:
    // 08:10 for b, whose last answer came at 08:05. c has zeros and an empty time.
    EXPECT_EQ(learnerProgress(teacher, Tokyo),
              (std::vector<LearnerProgress>{{learner("a"), "Learner a", 1, 3, 2, "2026-12-15 09:05"},
                                            {learner("b"), "Learner b", 2, 4, 1, "2026-12-16 08:10"},
                                            {learner("c"), "Learner c", 0, 0, 0, ""}}));
}

TEST_F(ClassReport, PerRecordOrderedAsALearnersOwnTableWithTheShareOfLearnersWhoMissedIt)
{
    // unit2 has the latest answer, at 08:05 against 08:00 for unit1, and leads although its name
    // sorts later.
    EXPECT_EQ(classFiles(teacher), (std::vector<std::string>{"unit2.plv", "unit1.plv"}));
    // Both missed twice: the one asked fewer times first.
    EXPECT_EQ(classMostMissed(teacher, "unit1.plv", 100),
              (std::vector<ClassMissedRecord>{{3, "Sentence 3.", 2, 2, 1, 1}, {2, "Sentence 2.", 2, 3, 2, 2}}));
    // Two records qualify, so a limit of 1 shows that the list is cut.
    EXPECT_EQ(classMostMissed(teacher, "unit1.plv", 1).size(), 1u);
    // The one answer in unit2 was right, so the file has no missed record.
    EXPECT_TRUE(classMostMissed(teacher, "unit2.plv", 100).empty());
}

TEST_F(ClassReport, PerWeekFromMondayInTheTeachersTimeZone)
{
    // The weeks are given as milliseconds of their start, Monday 7 and Monday 14 December 2026 at
    // 00:00 in Tokyo, 604,800,000 apart. The first holds two answers of a and two of b, one of
    // them right; the second holds one of a and two of b, two of them right.
    EXPECT_EQ(weeklyResults(teacher, Tokyo),
              (std::vector<WeekResult>{{1'796'569'200'000, 4, 1}, {1'797'174'000'000, 3, 2}}));
}

TEST_F(ClassReport, TheGradeBooksCsv)
{
    // The text starts with the UTF-8 byte order mark. The share is rounded to one decimal, 2 of 3
    // giving 66.7, and stays empty for c, who has no answers to divide by.
    EXPECT_EQ(learnerProgressCsv(learnerProgress(teacher, Tokyo)),
              "\xEF\xBB\xBFlogin,full name,drills,answers,right,% right,last active\r\n" + learner("a")
                  + ",Learner a,1,3,2,66.7,2026-12-15 09:05\r\n" + learner("b")
                  + ",Learner b,2,4,1,25.0,2026-12-16 08:10\r\n" + learner("c") + ",Learner c,0,0,0,,\r\n");
}

TEST_F(ClassReport, ALearnersLoginIsRefusedTheClassAndSeesOnlyItsOwnRows)
{
    PgConnection b = asLearner("b");
    try {
        learnerProgress(b, Tokyo);
        // Reached only when nothing was thrown; without it the test would pass if the learner
        // could read the class.
        ADD_FAILURE() << "a learner read the class";
    } catch (const ClassError& error) {
        EXPECT_EQ(error.kind(), ClassError::Kind::NotTeacher) << error.what();
        EXPECT_NE(learnerWords(error).find("先生だけ"), std::string::npos);
    }
    // The same query under b's login counts b's answers alone: two in each week, with one right in
    // the second.
    EXPECT_EQ(weeklyResults(b, Tokyo), (std::vector<WeekResult>{{1'796'569'200'000, 2, 0}, {1'797'174'000'000, 2, 1}}));
}

} // namespace
