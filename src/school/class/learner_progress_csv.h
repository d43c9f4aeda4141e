// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_report.h"

#include <string>
#include <vector>

// The teacher's per-learner table as CSV for a spreadsheet: UTF-8 with a byte
// order mark (so a spreadsheet reads the Japanese names), a header line, CRLF
// line ends. A learner without a review schedule has an empty last column.
std::string learnerProgressCsv(const std::vector<LearnerProgress>& learners);
