// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

class Drill;
class HistoryStore;

// Opens in the drill, under the title (code page 932), a review of the
// records due on `today` across every question file in the history: the most
// overdue first, at most `limit` of them (all when the limit is not
// positive), each with the lines it was last answered with. Returns how many
// records it opened; with none due the drill is left as it was.
int openTodaysReview(Drill& drill, HistoryStore& store, int64_t today, int32_t limit, const std::string& title);
