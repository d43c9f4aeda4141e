// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The class on a throw-away PostgreSQL server: what the class adds to an
// answer, forty learners' machines sending at once, and the teacher's window
// over 400,000 answers. benchProgram is this program, started again as each
// learner's machine (--class-learner). Needs the application object.
bool benchClass(const std::string& folder, const std::string& benchProgram);
