// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The class on a throw-away PostgreSQL server: what the class adds to an
// answer, and forty learners' machines sending at once. benchProgram is this
// program, started again as each learner's machine (--class-learner).
bool benchClass(const std::string& folder, const std::string& benchProgram);
