// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_machine.h"

#include "history/history_outbox.h"

#include <cstdlib>
#include <iostream>
#include <thread>

// Plays one learner in a process: scripted answers go into a history, a sender given the same
// history takes them to the server, and the exit status tells whether the outbox ran empty in
// time. The answers depend only on their number and one moment fixed per process. Short retry and
// idle waits keep such a run quick, and the end of sending is found by polling the outbox.
SendingTiming quickTiming(int batchSize)
{
    SendingTiming timing;
    timing.batchSize = batchSize;
    timing.firstRetry = std::chrono::milliseconds(50);
    timing.longestRetry = std::chrono::milliseconds(400);
    timing.idleLook = std::chrono::milliseconds(400);
    timing.limits = {std::chrono::milliseconds(3'000), std::chrono::milliseconds(10'000)};
    return timing;
}

// The condition is tested before the clock, so it runs at least once even with a limit of zero; a
// slow condition can overrun the limit.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int64_t anHourAgoMs()
{
    // Once per process, so that an answer's time is the same however often it is made.
    static const int64_t then =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count()
        - 3'600'000;
    return then;
}

AnsweredQuestion scriptedAnswer(int n)
{
    const std::string english = "Sentence " + std::to_string(n) + " is here.";
    // The flag is false for each third number: 3, 6, 9.
    return AnsweredQuestion{anHourAgoMs() + n * 1000LL,
                            "/home/learner/plivor/unit1.plv",
                            n,
                            {"record " + std::to_string(n), english},
                            english,
                            n % 3 != 0,
                            english,
                            1.5};
}

void usePasswordFile(const std::string& path)
{
    ::setenv("PGPASSFILE", path.c_str(), 1);
}

int runLearnerMachine(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 7) {
        std::cerr << "learner machine: HISTORY HOST PORT DATABASE USER ANSWERS BATCH\n";
        return 2;
    }
    const std::string& history = arguments[0];
    const ClassConnection connection{arguments[1], std::stoi(arguments[2]), arguments[3], arguments[4], "disable"};
    const int answers = std::stoi(arguments[5]);

    HistoryStore store(history);
    ClassSender sender(connection, history, {}, quickTiming(std::stoi(arguments[6])));
    for (int n = 1; n <= answers; ++n) {
        // Recorded before the wake, so that a sender looking at once can find the answer.
        store.recordAnswer(scriptedAnswer(n), Sending::ToClass);
        sender.wake();
    }
    HistoryOutbox outbox(history);
    if (eventually([&] { return outbox.count() == 0; }, std::chrono::milliseconds(60'000)))
        return 0;
    std::cerr << connection.user << ": " << outbox.count() << " left; " << sender.state().lastError << "\n";
    return 1;
}
