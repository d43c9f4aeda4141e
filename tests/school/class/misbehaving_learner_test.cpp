// SPDX-License-Identifier: GPL-3.0-or-later
// One learner who misbehaves with their own login and raw SQL: an open
// transaction, every connection, forged or outsized rows. The class holds.
#include "class/class_error.h"
#include "class/class_report.h"
#include "class/class_schema_bounds.h"
#include "class/class_sender.h"
#include "class/entry_upload.h"
#include "class/pgpass_file.h"
#include "class_fixture.h"
#include "history/history_outbox.h"
#include "support/learner_machine.h"

#include <dirent.h>

namespace {

using namespace std::chrono_literals;

const std::string InsertAnswer =
    "INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, correct, answer, seconds) "
    "VALUES (gen_random_uuid(), now() - $1::interval, 'unit1.plv', 1, 'record', 'I am here.', true, '', 1.5)";

class MisbehavingLearner : public ClassTest {
protected:
    MisbehavingLearner()
    {
        addLearners({"a", "b"});
        usePasswordFile(folder.file("pgpass"));
        const PgpassFile pgpass(folder.file("pgpass"));
        for (const char* name : {"a", "b"})
            pgpass.remember(learnerConnection(name), passwords.at(learner(name)));
    }

    int64_t onServer(const std::string& who)
    {
        return asTeacher().run("SELECT count(*) FROM plivor.answers WHERE learner = $1", {learner(who)}).integer(0, 0);
    }

    PgWaitLimits twoSeconds{2s, 2s};
};

TEST_F(MisbehavingLearner, AnOpenTransactionOfOneLearnerHoldsUpNoOtherLearnerNorTheTeacher)
{
    // A: nine answers over the last two hours' quarter-hours and a drill, in a
    // transaction left open.
    PgConnection a = asLearner("a");
    PgTransaction open(a);
    for (int quarter = 0; quarter < 9; ++quarter)
        a.run(InsertAnswer, {std::to_string(quarter * 15) + " minutes"});
    a.run("INSERT INTO plivor.drills(id, ended_at, file, asked, correct, percent) "
          "VALUES (gen_random_uuid(), now(), 'unit1.plv', 9, 9, 100)");

    // B's answers of the same quarter-hours, and the teacher's reading, each within two seconds.
    const std::string history = folder.file("b.sqlite");
    {
        HistoryStore store(history);
        for (int n = 1; n <= 9; ++n) {
            AnsweredQuestion answer = scriptedAnswer(n);
            answer.answeredAtMs += (n - 5) * 15 * 60'000LL;
            store.recordAnswer(answer, Sending::ToClass);
        }
        store.recordDrillEnd({anHourAgoMs(), "unit1.plv", 9, 6, 66}, Sending::ToClass);
    }
    PgConnection b(learnerConnection("b"), passwords.at(learner("b")), nullptr, twoSeconds);
    EXPECT_NO_THROW(uploadEntries(b, HistoryOutbox(history).oldest(20)));
    PgConnection teacher(cluster.overNetwork(database, roles.teacher), teacherPassword, nullptr, twoSeconds);
    EXPECT_EQ(learnerProgress(teacher, "Asia/Tokyo", 0).at(1).answers, 9);
    EXPECT_FALSE(weeklyResults(teacher, "Asia/Tokyo").empty());
    EXPECT_EQ(onServer("a"), 0);
}

TEST_F(MisbehavingLearner, ALearnersLoginTakesFewConnectionsAndItsWaitsEnd)
{
    std::vector<std::unique_ptr<PgConnection>> taken;
    for (int i = 0; i < ClassAdmin::LearnerConnections; ++i)
        taken.push_back(std::make_unique<PgConnection>(learnerConnection("a"), passwords.at(learner("a"))));
    try {
        asLearner("a");
        ADD_FAILURE() << "a learner took more connections than the limit";
    } catch (const ClassError& error) {
        EXPECT_EQ(error.kind(), ClassError::Kind::Busy) << error.what();
        EXPECT_NE(learnerWords(error).find("混んで"), std::string::npos);
    }
    EXPECT_TRUE(asLearner("b").usable());
    EXPECT_TRUE(asTeacher().usable());

    struct Setting {
        const char* name;
        const char* value;
    };
    for (const Setting& setting :
         {Setting{"lock_timeout", ClassAdmin::LearnerLockTimeout},
          Setting{"statement_timeout", ClassAdmin::LearnerStatementTimeout},
          Setting{"idle_in_transaction_session_timeout", ClassAdmin::LearnerIdleTransactionTimeout}})
        EXPECT_EQ(taken[0]->run(std::string("SHOW ") + setting.name).text(0, 0), setting.value) << setting.name;

    // A learner made before the limits gets them from init.
    PgConnection(cluster.superuser())
        .runScript("ALTER ROLE " + learner("b") + " CONNECTION LIMIT -1; ALTER ROLE " + learner("b") + " RESET ALL");
    PgConnection administration = asAdministrator();
    ClassAdmin(administration).init({}, folder.file("unused.csv"));
    const PgResult b = asTeacher().run("SELECT rolconnlimit, array_to_string(rolconfig, ',') FROM pg_roles "
                                       "WHERE rolname = $1",
                                       {learner("b")});
    EXPECT_EQ(b.integer(0, 0), ClassAdmin::LearnerConnections);
    EXPECT_NE(b.text(0, 1).find("lock_timeout=5s"), std::string::npos) << b.text(0, 1);
}

TEST_F(MisbehavingLearner, RowsThatCannotBeTrueAreRefusedWithACheckViolation)
{
    PgConnection a = asLearner("a");
    const std::string Answer = "INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, "
                               "correct, answer, seconds) VALUES (gen_random_uuid(), ";
    const std::string Drill =
        "INSERT INTO plivor.drills(id, ended_at, file, asked, correct, percent) VALUES (gen_random_uuid(), ";
    struct Forgery {
        const char* what;
        std::string sql;
    };
    const std::string tooLong(class_schema::bounds::EnglishBytes + 1, 'x');
    const std::vector<Forgery> forgeries = {
        {"answered in 2200", Answer + "'2200-01-01', 'f.plv', 1, 'r', 'e', true, 'a', 1)"},
        {"answered in 1900", Answer + "'1900-01-01', 'f.plv', 1, 'r', 'e', true, 'a', 1)"},
        {"answered two years ago", Answer + "now() - interval '2 years', 'f.plv', 1, 'r', 'e', true, 'a', 1)"},
        {"seconds -1e308", Answer + "now(), 'f.plv', 1, 'r', 'e', true, 'a', -1e308)"},
        {"seconds NaN", Answer + "now(), 'f.plv', 1, 'r', 'e', true, 'a', 'NaN')"},
        {"a record number below 0", Answer + "now(), 'f.plv', -1, 'r', 'e', true, 'a', 1)"},
        {"an English sentence too long", Answer + "now(), 'f.plv', 1, 'r', '" + tooLong + "', true, 'a', 1)"},
        {"an answer too long", Answer + "now(), 'f.plv', 1, 'r', 'e', true, '" + tooLong + "', 1)"},
        {"a file name too long", Answer + "now(), '" + std::string(256, 'f') + "', 1, 'r', 'e', true, 'a', 1)"},
        {"asked -5", Drill + "now(), 'f.plv', -5, 0, 0)"},
        {"correct 1000 of 10", Drill + "now(), 'f.plv', 10, 1000, 100)"},
        {"percent 99999", Drill + "now(), 'f.plv', 10, 5, 99999)"},
        {"a drill in 2200", Drill + "'2200-01-01', 'f.plv', 10, 5, 50)"},
        {"more answers in a day than anyone answers",
         "INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, correct, answer, seconds) "
         "SELECT gen_random_uuid(), now(), 'f.plv', 1, 'r', 'e', true, 'a', 1 FROM generate_series(1, "
             + std::to_string(class_schema::bounds::AnswersPerDay + 1) + ")"},
    };
    for (const Forgery& forgery : forgeries)
        EXPECT_EQ(refusal(a, forgery.sql), "23514") << forgery.what;
    EXPECT_EQ(asTeacher().run("SELECT count(*) FROM plivor.record_totals").integer(0, 0), 0);

    // A long sentence within the bounds is kept: its index holds its hash.
    const std::string longSentence(3000, 'w');
    EXPECT_EQ(refusal(a, Answer + "now(), 'f.plv', 1, 'r', $1, false, 'a', 1)", {longSentence}), "accepted");
    PgConnection teacher = asTeacher();
    EXPECT_EQ(classMostMissed(teacher, "f.plv", 10).at(0).english, longSentence);
}

TEST_F(MisbehavingLearner, NoTemporaryTablesAndWithASuperusersInitNoLargeObjects)
{
    PgConnection a = asLearner("a");
    EXPECT_EQ(refusal(a, "CREATE TEMPORARY TABLE hoard(t text)"), "42501");

    // Made by a superuser, the class takes large objects away from learners too.
    const ClassConnection school = cluster.makeSchoolDatabase(database + "_super");
    PgConnection superuser(cluster.superuser(school.database));
    const ClassAdmin::InitOutcome made = ClassAdmin(superuser).init({}, folder.file("super-teacher.csv"));
    EXPECT_FALSE(made.largeObjectsOpen);
    const std::vector<IssuedPassword> issued =
        ClassAdmin(superuser).addLearners({{database + "_super_a", ""}}, folder.file("super.csv"));
    PgConnection learnerThere(cluster.overNetwork(school.database, database + "_super_a"), issued.at(0).password);
    EXPECT_EQ(refusal(learnerThere, "SELECT lo_from_bytea(0, 'hoard')"), "42501");
    EXPECT_EQ(refusal(learnerThere, "SELECT lo_create(0)"), "42501");
}

TEST_F(MisbehavingLearner, TheSenderSetsARefusedRowAsideOnceAndTheRestFlows)
{
    const std::string history = folder.file("a.sqlite");
    {
        HistoryStore store(history);
        for (int n = 1; n <= 10; ++n) {
            AnsweredQuestion answer = scriptedAnswer(n);
            if (n == 4)
                answer.english = std::string(class_schema::bounds::EnglishBytes + 1, 'x');
            store.recordAnswer(answer, Sending::ToClass);
        }
    }
    SendingTiming timing = quickTiming(5);
    ClassSender sender(learnerConnection("a"), history, {}, timing);
    ASSERT_TRUE(eventually([&] { return onServer("a") == 9 && sender.state().waiting == 0; }))
        << sender.state().lastError;
    const SendingState state = sender.state();
    EXPECT_EQ(state.setAside, 1);
    EXPECT_TRUE(state.lastError.empty()) << state.lastError;
    EXPECT_NE(state.setAsideWords.find("受け取らない記録 1 件"), std::string::npos) << state.setAsideWords;
    EXPECT_NE(state.setAsideWords.find("answer_in_range"), std::string::npos) << state.setAsideWords;
    HistoryOutbox outbox(history);
    EXPECT_EQ(outbox.count(), 0);
    EXPECT_EQ(outbox.setAside().count, 1);

    // What comes after flows past it, and it is not sent again.
    {
        HistoryStore store(history);
        store.recordAnswer(scriptedAnswer(11), Sending::ToClass);
    }
    sender.wake();
    EXPECT_TRUE(eventually([&] { return onServer("a") == 10; }));
    EXPECT_EQ(sender.state().setAside, 1);
}

TEST_F(MisbehavingLearner, TheSenderClosesItsConnectionWhenIdle)
{
    const auto connections = [&] {
        return PgConnection(cluster.superuser())
            .run("SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {learner("a")})
            .integer(0, 0);
    };
    const std::string history = folder.file("a.sqlite");
    SendingTiming timing = quickTiming();
    timing.keepIdle = 300ms;
    ClassSender sender(learnerConnection("a"), history, {}, timing);
    int64_t most = 0;
    for (int n = 1; n <= 30; ++n) {
        HistoryStore(history).recordAnswer(scriptedAnswer(n), Sending::ToClass);
        sender.wake();
        most = std::max(most, connections());
    }
    ASSERT_TRUE(eventually([&] { return onServer("a") == 30; }));
    EXPECT_LE(most, 1) << "one connection at a time";
    EXPECT_TRUE(eventually([&] { return connections() == 0; }, 5s)) << "still connected while idle";
}

size_t openDescriptors()
{
    size_t count = 0;
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        while (::readdir(folder))
            ++count;
        ::closedir(folder);
    }
    return count;
}

TEST_F(MisbehavingLearner, FailedLoginsLeaveNoDescriptorOpen)
{
    ClassConnection verified = learnerConnection("a");
    verified.sslmode = "verify-full";
    const std::vector<std::pair<const char*, std::function<void()>>> failures = {
        {"a wrong password", [&] { PgConnection(learnerConnection("a"), "wrong-password"); }},
        {"no password", [&] { PgConnection(learnerConnection("a"), "", nullptr); }},
        {"no certificate authority", [&] { PgConnection(verified, "pw"); }},
    };
    ::setenv("PGSSLROOTCERT", "/nonexistent/root.crt", 1);
    usePasswordFile(folder.file("no-pgpass"));
    // libpq's own state made on first use stays; what counts is each attempt after it.
    for (const auto& [what, attempt] : failures)
        EXPECT_THROW(attempt(), ClassError) << what;
    const size_t before = openDescriptors();
    for (int round = 0; round < 20; ++round)
        for (const auto& [what, attempt] : failures)
            EXPECT_THROW(attempt(), ClassError) << what;
    EXPECT_EQ(openDescriptors(), before);
    ::unsetenv("PGSSLROOTCERT");
}

} // namespace
