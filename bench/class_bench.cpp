// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_bench.h"

#include "class/class_admin.h"
#include "class/class_sender.h"
#include "class/pg_connection.h"
#include "class/pgpass_file.h"
#include "history/history_outbox.h"
#include "history/history_store.h"
#include "support/learner_machine.h"
#include "support/throwaway_cluster.h"
#include "timing.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

constexpr int kLearners = 40;
constexpr int kAnswersEach = 250;

pid_t startLearnerMachine(const std::string& benchProgram, const std::string& history,
                          const ClassConnection& connection)
{
    std::vector<std::string> words = {benchProgram,
                                      "--class-learner",
                                      history,
                                      connection.host,
                                      std::to_string(connection.port),
                                      connection.database,
                                      connection.user,
                                      std::to_string(kAnswersEach),
                                      "200"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    return child;
}

// Recording an answer with the class on (into the outbox too, the sender
// woken and sending meanwhile) against the history alone.
bool benchAnswerCost(const std::string& folder, const ClassConnection& learner)
{
    const std::string history = folder + "/class-history.sqlite";
    HistoryStore store(history);
    ClassSender sender(learner, history, {});
    int n = 0;
    const Medians times = medianTimes(
        2000,
        [&] {
            store.recordAnswer(scriptedAnswer(++n), Sending::ToClass);
            sender.wake();
        },
        [&] { store.recordAnswer(scriptedAnswer(++n)); }, 20);
    reportValue("one answer recorded, class on (median)", milliseconds(times.subject), "ms");
    reportValue("one answer recorded, history alone (median)", milliseconds(times.baseline), "ms");
    const bool met = reportFigure("an answer with the class on: more than without (median)",
                                  milliseconds(times.subject - times.baseline), "ms", 1.0);
    HistoryOutbox outbox(history);
    const double drained = secondsOf([&] {
        while (outbox.count() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    reportValue("the sender's outbox empty after the last answer", milliseconds(drained), "ms");
    return met;
}

// Forty learners' machines started at once, each answering 250 questions as
// fast as it can: the time from their start until every answer is on the
// server (the last answer is recorded in between, so this bounds the time
// from the last answer).
bool benchFortyLearners(const std::string& folder, const std::string& benchProgram, ThrowawayCluster& cluster,
                        const std::vector<std::string>& learners, PgConnection& teacher)
{
    std::vector<pid_t> machines;
    const auto onServer = [&teacher] { return teacher.run("SELECT count(*) FROM plivor.answers").integer(0, 0); };
    const int64_t before = onServer();
    int64_t arrived = 0;
    const double seconds = secondsOf([&] {
        for (int i = 0; i < kLearners; ++i)
            machines.push_back(startLearnerMachine(benchProgram, folder + "/learner" + std::to_string(i) + ".sqlite",
                                                   cluster.overNetwork("bench", learners[i])));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while ((arrived = onServer() - before) < kLearners * kAnswersEach && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    for (const pid_t machine : machines)
        ::waitpid(machine, nullptr, 0);
    reportValue("answers on the server", static_cast<double>(arrived), "");
    return reportFigure("40 learners x 250 answers at once: all on the server", seconds, "s", 30.0)
           && arrived == kLearners * kAnswersEach;
}

} // namespace

bool benchClass(const std::string& folder, const std::string& benchProgram)
{
    ThrowawayCluster cluster;
    PgConnection administrator(cluster.makeSchoolDatabase("bench"));
    const ClassAdmin::InitOutcome made = ClassAdmin(administrator).init({}, folder + "/teacher.csv");
    std::vector<Learner> list;
    for (int i = 0; i <= kLearners; ++i)
        list.push_back({"bench_learner" + std::to_string(i), ""});
    const std::vector<IssuedPassword> issued = ClassAdmin(administrator).addLearners(list, folder + "/passwords.csv");
    usePasswordFile(folder + "/pgpass");
    const PgpassFile pgpass(folder + "/pgpass");
    std::vector<std::string> learners;
    for (const IssuedPassword& learner : issued) {
        pgpass.remember(cluster.overNetwork("bench", learner.learner.name), learner.password);
        learners.push_back(learner.learner.name);
    }
    PgConnection teacher(cluster.overNetwork("bench", made.roles.teacher), made.teacher->password);

    bool ok = benchAnswerCost(folder, cluster.overNetwork("bench", learners.back()));
    ok &= benchFortyLearners(folder, benchProgram, cluster, learners, teacher);
    return ok;
}
