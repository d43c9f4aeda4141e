// SPDX-License-Identifier: GPL-3.0-or-later
// Learners' machines as processes of their own: many at once into one
// server, and one killed in the middle of sending.
#include "class/pgpass_file.h"
#include "class_fixture.h"
#include "history/history_outbox.h"
#include "support/learner_crowd.h"
#include "support/learner_machine.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

class LearnerProcesses : public ClassTest {
protected:
    // Starts a learner's machine (class_learner_probe) for this learner.
    pid_t startLearner(const std::string& shortName, const std::string& history, int answers, int batch)
    {
        const ClassConnection connection = learnerConnection(shortName);
        const std::vector<std::string> words = {
            CLASS_LEARNER_PROBE, history,         connection.host,         std::to_string(connection.port),
            connection.database, connection.user, std::to_string(answers), std::to_string(batch)};
        std::vector<char*> argv;
        for (const std::string& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        pid_t child = 0;
        EXPECT_EQ(::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        return child;
    }

    static int exitStatus(pid_t child)
    {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void rememberPasswords()
    {
        usePasswordFile(folder.file("pgpass"));
        const PgpassFile pgpass(folder.file("pgpass"));
        for (const auto& [name, password] : passwords)
            pgpass.remember(cluster.overNetwork(database, name), password);
    }

    int64_t onServer() { return asTeacher().run("SELECT count(*) FROM plivor.answers").integer(0, 0); }
};

TEST_F(LearnerProcesses, FortyLearnersAtOnceEachTwoHundredFiftyAnswersAllArriveOnce)
{
    constexpr int Learners = 40;
    constexpr int Answers = 250;
    std::vector<std::string> names;
    for (int i = 0; i < Learners; ++i)
        names.push_back("l" + std::to_string(i));
    addLearners(names);
    rememberPasswords();

    std::vector<pid_t> machines;
    for (const std::string& name : names)
        machines.push_back(startLearner(name, folder.file(name + ".sqlite"), Answers, 200));
    for (const pid_t machine : machines)
        EXPECT_EQ(exitStatus(machine), 0);

    const PgResult perLearner =
        asTeacher().run("SELECT learner, count(*), count(DISTINCT record_number) FROM plivor.answers GROUP BY learner");
    ASSERT_EQ(perLearner.rows(), Learners);
    for (int row = 0; row < Learners; ++row) {
        EXPECT_EQ(perLearner.integer(row, 1), Answers) << perLearner.text(row, 0);
        EXPECT_EQ(perLearner.integer(row, 2), Answers) << perLearner.text(row, 0);
    }
}

TEST_F(LearnerProcesses, ManyMoreLearnersThanServerConnectionsThroughThePoolerAllArriveOnce)
{
    // The school's case in small: a hundred machines share eight connections
    // to the server (scripts/bench runs a thousand against a hundred).
    constexpr int Learners = 100;
    constexpr int Answers = 20;
    constexpr int ServerConnections = 8;
    std::vector<std::string> names;
    for (int i = 0; i < Learners; ++i)
        names.push_back("p" + std::to_string(i));
    addLearners(names);
    cluster.startPooler(database, ServerConnections);
    usePasswordFile(folder.file("pgpass"));
    const PgpassFile pgpass(folder.file("pgpass"));
    std::vector<ClassConnection> machines;
    for (const std::string& name : names) {
        machines.push_back(cluster.throughPooler(database, learner(name)));
        pgpass.remember(machines.back(), passwords.at(learner(name)));
    }

    const CrowdOutcome crowd =
        runLearnerCrowd({CLASS_LEARNER_PROBE}, folder.path().string(), machines, Answers, cluster);
    EXPECT_EQ(crowd.done, Learners);
    EXPECT_EQ(crowd.gaveUp, 0);
    EXPECT_LE(crowd.mostServerConnections, ServerConnections);
    const PgResult counts =
        asTeacher().run("SELECT count(*), count(DISTINCT (learner, record_number)) FROM plivor.answers");
    EXPECT_EQ(counts.integer(0, 0), Learners * Answers);
    EXPECT_EQ(counts.integer(0, 1), Learners * Answers);
    std::printf("%d learners x %d answers through %d server connections: %.1f s, at most %lld connections\n", Learners,
                Answers, ServerConnections, crowd.seconds, static_cast<long long>(crowd.mostServerConnections));
}

TEST_F(LearnerProcesses, KilledWhileSendingTheRestArrivesAfterARestartAndNoneTwice)
{
    constexpr int Answers = 600;
    addLearners({"a"});
    rememberPasswords();
    const std::string history = folder.file("a.sqlite");
    {
        HistoryStore store(history);
        for (int n = 1; n <= Answers; ++n)
            store.recordAnswer(scriptedAnswer(n), Sending::ToClass);
    }

    // Killed three times, each time once more has arrived; then left to finish.
    // Sent one answer a transaction, so that a busy machine still kills it
    // with most of the answers unsent.
    for (int kill = 0; kill < 3; ++kill) {
        const int64_t before = onServer();
        const pid_t machine = startLearner("a", history, 0, 1);
        EXPECT_TRUE(eventually([&] { return onServer() >= before + 30; }, 30s));
        ::kill(machine, SIGKILL);
        EXPECT_EQ(exitStatus(machine), -1);
    }
    ASSERT_LT(onServer(), Answers) << "sent everything before the last kill";
    EXPECT_EQ(exitStatus(startLearner("a", history, 0, 10)), 0);

    const PgResult counts = asTeacher().run("SELECT count(*), count(DISTINCT record_number) FROM plivor.answers");
    EXPECT_EQ(counts.integer(0, 0), Answers);
    EXPECT_EQ(counts.integer(0, 1), Answers);
    EXPECT_EQ(HistoryOutbox(history).count(), 0);
}

} // namespace
