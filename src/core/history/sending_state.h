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
    // Entries the server refused, kept in the outbox and not sent again, and
    // in words why (empty when there are none).
    int64_t setAside = 0;
    std::string setAsideWords;

    bool operator==(const SendingState&) const = default;
};
