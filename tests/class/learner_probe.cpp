// SPDX-License-Identifier: GPL-3.0-or-later
// One learner's machine in a process of its own: records answers into its
// learning history with the class on, while the class's sender takes them
// to the server, and ends once the outbox is empty.
//
//   class_learner_probe HISTORY HOST PORT DATABASE USER ANSWERS BATCH
//
// With ANSWERS 0 it only sends what the history's outbox holds. The
// password comes from $PGPASSFILE. Exit status 0 once everything is on the
// server, 1 when it is not within a minute.
#include "class/class_sender.h"
#include "history/history_outbox.h"
#include "learner_machine.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 8) {
        std::cerr << "usage: class_learner_probe HISTORY HOST PORT DATABASE USER ANSWERS BATCH\n";
        return 2;
    }
    const std::string history = argv[1];
    const ClassConnection connection{argv[2], std::stoi(argv[3]), argv[4], argv[5], "disable"};
    const int answers = std::stoi(argv[6]);

    HistoryStore store(history);
    ClassSender sender(connection, history, {}, quickTiming(std::stoi(argv[7])));
    for (int n = 1; n <= answers; ++n) {
        store.recordAnswer(scriptedAnswer(n), Sending::ToClass);
        sender.wake();
    }
    HistoryOutbox outbox(history);
    if (eventually([&] { return outbox.count() == 0; }, std::chrono::milliseconds(60'000)))
        return 0;
    std::cerr << connection.user << ": " << outbox.count() << " left; " << sender.state().lastError << "\n";
    return 1;
}
