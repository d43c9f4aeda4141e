// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"

#include <cstdint>
#include <string>
#include <vector>

class ThrowawayCluster;

// What a crowd of learners' machines did.
struct CrowdOutcome {
    // Machines that ended with everything on the server, and those that gave up.
    int done = 0;
    int gaveUp = 0;
    // From the first machine's start until the last one ended.
    double seconds = 0;
    // The most connections the server held at once while they ran.
    int64_t mostServerConnections = 0;
};

// Starts a learner's machine (learner_machine.h) in a process of its own for
// each connection, all at once, each answering that many questions into a
// history of its own in the folder; waits for every one to end. probe is the
// command that runs a machine, its arguments following. The password file
// ($PGPASSFILE) must hold every login's password.
CrowdOutcome runLearnerCrowd(const std::vector<std::string>& probe, const std::string& folder,
                             const std::vector<ClassConnection>& learners, int answers, ThrowawayCluster& cluster);
