// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Days as reviews count them: the learner's local calendar, each day beginning
// at 04:00, so that a session after midnight still belongs to the evening
// before. A day is numbered by its date, in days since 1970-01-01.
namespace review_days {

inline constexpr int DayStartHour = 4;

// The day a moment (milliseconds since the epoch) belongs to.
int64_t dayOf(int64_t ms);
// Whole days from one day to a later one; a clock that went back gives 0.
int64_t elapsed(int64_t from, int64_t to);

} // namespace review_days
