// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "class/class_sender.h"
#include "history/history_store.h"

#include <chrono>
#include <functional>
#include <string>

// Pacing for tests: quick retries, short waits on the network.
SendingTiming quickTiming(int batchSize = 50);

// Waits up to the limit for the condition; whether it came true.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = std::chrono::milliseconds(30'000));

// The answer numbered n of a scripted drill of "unit1.plv".
AnsweredQuestion scriptedAnswer(int n);

// Makes libpq read passwords from this file (for this process and the
// learner processes it starts).
void usePasswordFile(const std::string& path);
