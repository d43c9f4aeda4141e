// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The FSRS-6 memory model with its published default parameters: how well a
// record is remembered (stability in days, difficulty from 1 to 10), how that
// changes with each review, and when the record should be reviewed next.
// Plain arithmetic, no clock: days are whole review days.
namespace fsrs {

struct MemoryState {
    // Days until the chance of recall falls to 90 %.
    double stability = 0;
    // 1 (easy) to 10 (hard).
    double difficulty = 0;
};

// A drill's answer as the model rates it: right is Good, wrong is Again.
enum class Grade { Again = 1, Good = 3 };

// The longest interval the scheduler gives, in days.
inline constexpr int32_t MaximumInterval = 36500;
// The retention asked for unless the learner chooses another, and the range offered.
inline constexpr double DefaultRetention = 0.90;
inline constexpr double LowestRetention = 0.70;
inline constexpr double HighestRetention = 0.97;

// The state after a record's first review.
MemoryState firstReview(Grade grade);
// The state after a review elapsedDays after the last one; 0 days is a review
// on the same day, which follows the model's short-term rule.
MemoryState nextReview(const MemoryState& state, int64_t elapsedDays, Grade grade);
// The chance of recalling the record elapsedDays after its last review.
double retrievability(const MemoryState& state, double elapsedDays);

// Turns stability into the days until the next review for a desired retention.
class Scheduler {
public:
    // retention: the chance of recall the next review is timed for, in (0, 1).
    explicit Scheduler(double retention = DefaultRetention);

    double retention() const { return retention_; }
    // Whole days, at least 1 and at most MaximumInterval.
    int32_t intervalDays(double stability) const;

private:
    double retention_;
    double daysPerStability_;
};

} // namespace fsrs
