// SPDX-License-Identifier: GPL-3.0-or-later
// The FSRS-6 formulas. w[0]..w[20] are the model's 21 default parameters, the
// medians fitted over the published benchmark's learners; w[20] is the decay
// of the forgetting curve.
#include "fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fsrs {

namespace {

constexpr std::array<double, 21> w = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                      0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                      1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

constexpr double LowestStability = 0.001;
constexpr double HighestStability = 36500;

double gradeValue(Grade grade)
{
    return static_cast<double>(grade);
}

// The forgetting curve R(t, S) = (1 + factor * t / S)^-decay, with the factor
// chosen so that R(S, S) = 0.9.
double decay()
{
    return w[20];
}

double curveFactor()
{
    return std::pow(0.9, -1.0 / decay()) - 1.0;
}

double clampStability(double stability)
{
    return std::clamp(stability, LowestStability, HighestStability);
}

// D0(G) = w4 - e^(w5 * (G - 1)) + 1, unclamped: the mean reversion aims at
// D0(Easy) as it stands, below 1 with the default parameters.
double initialDifficulty(double grade)
{
    return w[4] - std::exp(w[5] * (grade - 1.0)) + 1.0;
}

// The change scaled by the room left below 10, then pulled a little toward D0(Easy).
double nextDifficulty(double difficulty, Grade grade)
{
    const double change = -w[6] * (gradeValue(grade) - 3.0);
    const double damped = difficulty + change * (10.0 - difficulty) / 9.0;
    const double reverted = w[7] * initialDifficulty(4.0) + (1.0 - w[7]) * damped;
    return std::clamp(reverted, 1.0, 10.0);
}

double stabilityAfterRecall(const MemoryState& state, double recall)
{
    const double increase = std::exp(w[8]) * (11.0 - state.difficulty) * std::pow(state.stability, -w[9])
                            * (std::exp(w[10] * (1.0 - recall)) - 1.0);
    return clampStability(state.stability * (1.0 + increase));
}

// Never above the stability the same-day rule would leave after a lapse.
double stabilityAfterLapse(const MemoryState& state, double recall)
{
    const double relearned = w[11] * std::pow(state.difficulty, -w[12]) * (std::pow(state.stability + 1.0, w[13]) - 1.0)
                             * std::exp(w[14] * (1.0 - recall));
    const double ceiling = state.stability / std::exp(w[17] * w[18]);
    return std::min(clampStability(relearned), std::max(ceiling, LowestStability));
}

// A second review on the same day: S * e^(w17 * (G - 3 + w18)) * S^-w19;
// a success never lowers the stability.
double stabilitySameDay(const MemoryState& state, Grade grade)
{
    double increase = std::exp(w[17] * (gradeValue(grade) - 3.0 + w[18])) * std::pow(state.stability, -w[19]);
    if (grade != Grade::Again)
        increase = std::max(increase, 1.0);
    return clampStability(state.stability * increase);
}

} // namespace

MemoryState firstReview(Grade grade)
{
    const double value = gradeValue(grade);
    return {clampStability(w[static_cast<size_t>(value) - 1]), std::clamp(initialDifficulty(value), 1.0, 10.0)};
}

MemoryState nextReview(const MemoryState& state, int64_t elapsedDays, Grade grade)
{
    const double days = static_cast<double>(std::max<int64_t>(0, elapsedDays));
    double stability = 0;
    if (days == 0)
        stability = stabilitySameDay(state, grade);
    else if (grade == Grade::Again)
        stability = stabilityAfterLapse(state, retrievability(state, days));
    else
        stability = stabilityAfterRecall(state, retrievability(state, days));
    return {stability, nextDifficulty(state.difficulty, grade)};
}

double retrievability(const MemoryState& state, double elapsedDays)
{
    return std::pow(1.0 + curveFactor() * std::max(0.0, elapsedDays) / state.stability, -decay());
}

Scheduler::Scheduler(double retention)
    : retention_(retention), daysPerStability_((std::pow(retention, -1.0 / decay()) - 1.0) / curveFactor())
{
}

int32_t Scheduler::intervalDays(double stability) const
{
    const double days = std::round(stability * daysPerStability_);
    return static_cast<int32_t>(std::clamp(days, 1.0, static_cast<double>(MaximumInterval)));
}

} // namespace fsrs
