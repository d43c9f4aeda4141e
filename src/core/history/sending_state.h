// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What the class's sender has to tell the learner of the history's outbox.
struct SendingState {
    // Answers and drill ends in the outbox, not yet on the server.
    int64_t waiting = 0;
    // Why the last attempt failed, in Japanese words; empty once one went through.
    std::string lastError;

    bool operator==(const SendingState&) const = default;
};
