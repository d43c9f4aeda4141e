// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/drill.h"

#include <cstdint>
#include <vector>

class HistoryStore;

// The records of today's review: those due on `today` across every question
// file in the history, the most overdue first, each with the lines it was
// last answered with, ready for Drill::openReview.
std::vector<DrillRecord> recordsDueForReview(HistoryStore& store, int64_t today);
