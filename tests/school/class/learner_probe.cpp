// SPDX-License-Identifier: GPL-3.0-or-later
// One learner's machine in a process of its own, for the tests that start
// many at once or kill one:
//
//   class_learner_probe HISTORY HOST PORT DATABASE USER ANSWERS BATCH
#include "support/learner_machine.h"

int main(int argc, char* argv[])
{
    return runLearnerMachine(std::vector<std::string>(argv + 1, argv + argc));
}
