// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_crowd.h"

#include "class/pg_connection.h"
#include "support/throwaway_cluster.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Runs one child process per learner and reports how the crowd fared. The children are all spawned
// before the first is waited for, so they overlap, while a thread samples the server's connections
// until the last child has ended. Each child gets this process's environment, which is how
// PGPASSFILE reaches it.
extern char** environ;

namespace {

pid_t startMachine(const std::vector<std::string>& probe, const std::string& history, const ClassConnection& learner,
                   int answers)
{
    std::vector<std::string> words = probe;
    words.insert(words.end(), {history, learner.host, std::to_string(learner.port), learner.database, learner.user,
                               std::to_string(answers), "50"});
    // The pointers lead into words, which must stay unchanged until the spawn; a null pointer ends
    // the list.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    return ::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? child : -1;
}

} // namespace

CrowdOutcome runLearnerCrowd(const std::vector<std::string>& probe, const std::string& folder,
                             const std::vector<ClassConnection>& learners, int answers, ThrowawayCluster& cluster)
{
    CrowdOutcome outcome;
    std::atomic<bool> running{true};
    std::atomic<int64_t> most{0};
    // The server's own count of its client connections, looked at as they run.
    std::thread watch([&] {
        PgConnection server(cluster.superuser());
        while (running) {
            // One is taken off for this watcher's own connection: 6 client backends count as 5.
            const int64_t now =
                server.run("SELECT count(*) FROM pg_stat_activity WHERE backend_type = 'client backend'").integer(0, 0)
                - 1;
            most = std::max(most.load(), now);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> machines;
    for (size_t i = 0; i < learners.size(); ++i)
        machines.push_back(
            startMachine(probe, folder + "/crowd" + std::to_string(i) + ".sqlite", learners[i], answers));
    for (const pid_t machine : machines) {
        int status = 0;
        // A failed spawn left -1, and waitpid(-1) would reap some other child, so it is skipped
        // and counted as given up.
        const bool ended = machine > 0 && ::waitpid(machine, &status, 0) == machine;
        (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? outcome.done : outcome.gaveUp)++;
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The watcher uses these locals by reference, so it must be joined before they go.
    running = false;
    watch.join();
    outcome.mostServerConnections = most;
    return outcome;
}
