// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's answers on their way to the class's server: through the
// outbox of the learning history, whatever the server does meanwhile.
#include "class/class_error.h"
#include "class/class_schema.h"
#include "class/class_sender.h"
#include "class/entry_upload.h"
#include "class/pgpass_file.h"
#include "class_fixture.h"
#include "core/drill/drill_fixture.h"
#include "history/history_access.h"
#include "history/history_outbox.h"
#include "history/history_recorder.h"
#include "support/learner_machine.h"
#include "support/loopback_listener.h"

namespace {

using namespace std::chrono_literals;

// Learner "a" of a class, with the password in the test's password file.
struct LearnerA : ClassOnServer {
    // The learner has to be added first, as the password comes from the map that addLearners
    // fills. A ClassSender is given a connection without a password, so it depends on the one
    // remembered in this file.
    LearnerA()
    {
        addLearners({"a"});
        usePasswordFile(folder.file("pgpass"));
        PgpassFile(folder.file("pgpass")).remember(learnerConnection("a"), passwords.at(learner("a")));
    }

    int64_t onServer(const char* table = "plivor.answers")
    {
        return asTeacher().run(std::string("SELECT count(*) FROM ") + table).integer(0, 0);
    }
    // Each answer once: as many distinct records as rows.
    bool eachOnce(int64_t expected)
    {
        // An answer stored twice would raise the first count but not the second, and a lost one
        // would leave both too low. This holds only while a test gives each answer a record number
        // of its own.
        const PgResult counts = asTeacher().run("SELECT count(*), count(DISTINCT record_number) FROM plivor.answers");
        return counts.integer(0, 0) == expected && counts.integer(0, 1) == expected;
    }

    std::string historyPath = folder.file("history.sqlite");
};

class ClassSending : public testing::Test, protected LearnerA {
protected:
    // Both ends are included: 1 to 30 queues thirty answers. The store is closed on return, before
    // a test starts its sender on the same file.
    void queueAnswers(int from, int to)
    {
        HistoryStore store(historyPath);
        for (int n = from; n <= to; ++n)
            store.recordAnswer(scriptedAnswer(n), Sending::ToClass);
    }
    // Counts in the history file itself, independently of what a sender reports in its state.
    int64_t waiting() { return HistoryOutbox(historyPath).count(); }
};

// A drill with the history and the class on, as the program runs it.
class DrillInClass : public DrillRules {
protected:
    DrillInClass()
    {
        // Joins the two halves: when the recorder has queued something for the class, it wakes the
        // sender. This is set in the body, when the sender, declared last, exists.
        recorder.setClassQueue([this] { sender.wake(); });
    }

    // Answers the next question and says how long the drill was held up.
    std::chrono::milliseconds answerNext()
    {
        const auto start = std::chrono::steady_clock::now();
        drill.next();
        answerRight();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }

    // Declared first because the members below take its history path and connection, and destroyed
    // last, so the sender has ended before the class and its folder go.
    LearnerA school;
    HistoryAccess access{school.historyPath, [](const std::string& reason) { ADD_FAILURE() << reason; }};
    HistoryRecorder recorder{drill, access, [] { return anHourAgoMs(); }};
    ClassSender sender{school.learnerConnection("a"), school.historyPath, {}, quickTiming()};
};

TEST_F(DrillInClass, TheServerStoppedMidDrillEveryAnswerArrivesOnceWhenItIsBack)
{
    openNumbered(30);
    for (int i = 0; i < 10; ++i)
        answerNext();
    // Answers are sent beside the drill, so the test has to wait for them. All ten must be on the
    // server before it stops, or the count of ten waiting below would not hold.
    ASSERT_TRUE(eventually([&] { return school.onServer() == 10; }));

    school.cluster.stop();
    std::chrono::milliseconds slowest{0};
    for (int i = 0; i < 10; ++i)
        slowest = std::max(slowest, answerNext());
    EXPECT_EQ(heard.judged.size(), 20u);
    // Asks for the slowest single answer, not the average, so that one long pause cannot hide
    // among quick ones.
    EXPECT_LT(slowest, 500ms) << "the drill waited for the server";
    ASSERT_TRUE(eventually([&] { return sender.state().waiting == 10 && !sender.state().lastError.empty(); }))
        << sender.state().waiting;
    EXPECT_NE(sender.state().lastError.find("接続できません"), std::string::npos) << sender.state().lastError;

    school.cluster.start();
    for (int i = 0; i < 10; ++i)
        answerNext();
    drill.next(); // the end of the drill
    // The thirty are ten answered before the stop, ten while the server was away and ten after its
    // return. The drill's own row is queued only by the last next().
    ASSERT_TRUE(eventually([&] { return school.onServer() == 30 && school.onServer("plivor.drills") == 1; }));
    EXPECT_TRUE(school.eachOnce(30));
    // The state must return to nothing waiting and no error, so the trouble told during the stop
    // does not linger.
    EXPECT_TRUE(eventually([&] { return sender.state() == SendingState{0, "", 0, ""}; }));
}

TEST_F(ClassSending, ABatchTheServerCommittedBeforeTheOutboxHeardIsNotKeptTwice)
{
    queueAnswers(1, 30);
    {
        // Sent and committed, then the program died before it emptied the outbox.
        PgConnection server(learnerConnection("a"));
        // Sends the oldest 20 of the 30 but does not take them out of the outbox. The sender below
        // therefore sends them again along with the other 10, and the server must end up with 30
        // rows, not 50.
        uploadEntries(server, HistoryOutbox(historyPath).oldest(20));
    }
    ASSERT_EQ(onServer(), 20);
    ClassSender sender(learnerConnection("a"), historyPath, {}, quickTiming(7));
    ASSERT_TRUE(eventually([&] { return waiting() == 0; }));
    EXPECT_TRUE(eachOnce(30));
}

TEST_F(ClassSending, EveryFieldArrivesAsTheLearnerAnswered)
{
    HistoryStore store(historyPath);
    AnsweredQuestion answer = scriptedAnswer(7);
    answer.english = "\x8E\x84\x82\xCD I am."; // code page 932: 私は
    answer.answer = answer.english;
    answer.seconds = 2.25;
    answer.right = false;
    store.recordAnswer(answer, Sending::ToClass);
    store.recordDrillEnd({anHourAgoMs() + 100'000, answer.file, 10, 7, 70}, Sending::ToClass);
    // Recorded without Sending::ToClass, so it must not reach the server; the check for exactly
    // one row below depends on that.
    store.recordAnswer(scriptedAnswer(8)); // the history alone

    ClassSender sender(learnerConnection("a"), historyPath, {}, quickTiming());
    ASSERT_TRUE(eventually([&] { return waiting() == 0 && onServer("plivor.drills") == 1; }));
    PgConnection teacher = asTeacher();
    // Time and due date are turned back into the learner's units, milliseconds and days since
    // 1970-01-01, so that they can be compared with the local values as whole numbers.
    const PgResult row = teacher.run("SELECT learner, file, record_number, english, answer, correct, seconds, "
                                     "(extract(epoch FROM answered_at) * 1000)::bigint, record, "
                                     "due_on - date '1970-01-01' FROM plivor.answers");
    ASSERT_EQ(row.rows(), 1);
    EXPECT_EQ(row.text(0, 0), learner("a"));
    EXPECT_EQ(row.text(0, 1), "unit1.plv");
    EXPECT_EQ(row.integer(0, 2), 7);
    // Recorded in code page 932, the text arrives on the server as UTF-8.
    EXPECT_EQ(row.text(0, 3), "私は I am.");
    EXPECT_EQ(row.text(0, 4), "私は I am.");
    EXPECT_FALSE(row.boolean(0, 5));
    EXPECT_EQ(row.text(0, 6), "2.25");
    EXPECT_EQ(row.text(0, 7), std::to_string(answer.answeredAtMs));
    EXPECT_EQ(row.text(0, 8), "record 7\nSentence 7 is here.");
    // The record's next review as the learner's schedule has it.
    const std::optional<int64_t> due = store.mostMissed(answer.file, 1).at(0).dueDay;
    ASSERT_TRUE(due.has_value());
    EXPECT_EQ(row.integer(0, 9), *due);
    const PgResult drill = teacher.run("SELECT file, asked, correct, percent FROM plivor.drills");
    EXPECT_EQ(drill.text(0, 0) + " " + drill.text(0, 1) + " " + drill.text(0, 2) + " " + drill.text(0, 3),
              "unit1.plv 10 7 70");
}

TEST_F(ClassSending, TroubleIsToldInWordsAndTheOutboxKeepsEverythingUntilItIsOver)
{
    // cause brings the trouble about and returns the connection to try; cure undoes it and may be
    // left empty.
    struct Trouble {
        const char* what;
        std::function<ClassConnection()> cause;
        const char* words;
        std::function<void()> cure;
    };
    PgpassFile pgpass(folder.file("pgpass"));
    const ClassConnection a = learnerConnection("a");
    const std::vector<Trouble> troubles = {
        {"a wrong password",
         [&] {
             pgpass.remember(a, "wrong-password");
             return a;
         },
         "ログインを断りました", [&] { pgpass.remember(a, passwords.at(learner("a"))); }},
        {"no password",
         [&] {
             pgpass.forget(a);
             return a;
         },
         "パスワードがわかりません", [&] { pgpass.remember(a, passwords.at(learner("a"))); }},
        {"an unknown server",
         [&] {
             // Changes a copy, so there is nothing to cure afterwards. Names under .invalid are
             // reserved and never resolve.
             ClassConnection unknown = a;
             unknown.host = "no-such-server.invalid";
             return unknown;
         },
         "接続できません",
         {}},
        {"a class of an older version",
         [&] {
             PgConnection(cluster.superuser(database))
                 .run("UPDATE plivor.class SET schema_version = $1", {std::to_string(class_schema::Version - 1)});
             return a;
         },
         "古い版",
         [&] {
             PgConnection(cluster.superuser(database))
                 .run("UPDATE plivor.class SET schema_version = $1", {std::to_string(class_schema::Version)});
         }},
    };
    int queued = 0;
    // The queue grows from one trouble to the next, to 5, 10, 15 and 20 answers, so each round
    // also shows that nothing from the earlier ones was dropped.
    for (const Trouble& trouble : troubles) {
        queueAnswers(queued + 1, queued + 5);
        queued += 5;
        const ClassConnection connection = trouble.cause();
        ClassSender sender(connection, historyPath, {}, quickTiming());
        ASSERT_TRUE(eventually([&] { return !sender.state().lastError.empty(); })) << trouble.what;
        EXPECT_NE(sender.state().lastError.find(trouble.words), std::string::npos)
            << trouble.what << ": " << sender.state().lastError;
        EXPECT_EQ(sender.state().waiting, queued) << trouble.what;
        EXPECT_EQ(waiting(), queued) << trouble.what;
        EXPECT_EQ(onServer(), 0) << trouble.what;
        // Calling an empty std::function throws, and the unknown server has no cure.
        if (trouble.cure)
            trouble.cure();
    }
    // Once the trouble is over, everything arrives.
    ClassSender sender(learnerConnection("a"), historyPath, {}, quickTiming());
    ASSERT_TRUE(eventually([&] { return waiting() == 0; })) << sender.state().lastError;
    EXPECT_TRUE(eachOnce(queued));
    EXPECT_TRUE(eventually([&] { return sender.state() == SendingState{0, "", 0, ""}; }));
}

TEST_F(ClassSending, ASenderWaitingForAServerThatNeverAnswersEndsAtOnce)
{
    // A port that takes connections into its queue and never says a word.
    const LoopbackListener silent;
    ClassConnection connection = learnerConnection("a");
    connection.port = silent.port();

    queueAnswers(1, 3);
    SendingTiming timing = quickTiming();
    // With a limit this long, an end within a second cannot come from the connection attempt
    // timing out.
    timing.limits.connect = 60s;
    auto sender = std::make_unique<ClassSender>(connection, historyPath, ClassSender::StateChanged{}, timing);
    // Gives the sender time to start connecting, so that it is ended in the middle of its wait.
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    sender.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Ending the sender early loses nothing: the three answers stay in the outbox for the next
    // one.
    EXPECT_EQ(waiting(), 3);
}

} // namespace
