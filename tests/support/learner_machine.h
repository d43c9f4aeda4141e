// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "class/class_sender.h"
#include "history/history_store.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Pacing for tests: quick retries, short waits on the network.
SendingTiming quickTiming(int batchSize = 50);

// Waits up to the limit for the condition; whether it came true.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = std::chrono::milliseconds(30'000));

// A moment an hour before this process first asked, in milliseconds since
// the epoch: recent enough for the class's server to take.
int64_t anHourAgoMs();

// The answer numbered n of a scripted drill of "unit1.plv", n seconds after
// anHourAgoMs().
AnsweredQuestion scriptedAnswer(int n);

// Makes libpq read passwords from this file (for this process and the
// learner processes it starts).
void usePasswordFile(const std::string& path);

// One learner's machine, run in a process of its own (the tests' and the
// benchmark's learner processes): records answers into its learning history
// with the class on while the class's sender takes them to the server, and
// ends once the outbox is empty. The arguments:
//
//   HISTORY HOST PORT DATABASE USER ANSWERS BATCH
//
// With ANSWERS 0 it only sends what the history's outbox holds. The password
// comes from $PGPASSFILE. Returns the exit status: 0 once everything is on
// the server, 1 when it is not within a minute, 2 for wrong arguments.
int runLearnerMachine(const std::vector<std::string>& arguments);
