#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// Median wall time of several runs, in seconds.
inline double medianSeconds(int runs, const std::function<void()>& body)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Ratio of the medians of a subject and its baseline, run in turns so that
// both see the same load on a busy machine.
inline double medianRatio(int runs, const std::function<void()>& subject, const std::function<void()>& baseline)
{
    std::vector<double> subjectTimes, baselineTimes;
    for (int i = 0; i < runs; ++i) {
        subjectTimes.push_back(medianSeconds(1, subject));
        baselineTimes.push_back(medianSeconds(1, baseline));
    }
    std::sort(subjectTimes.begin(), subjectTimes.end());
    std::sort(baselineTimes.begin(), baselineTimes.end());
    return subjectTimes[subjectTimes.size() / 2] / baselineTimes[baselineTimes.size() / 2];
}

// One line per figure: its name, value, target and whether it is met.
inline bool reportFigure(const char* name, double value, const char* unit, double target, bool lowerIsBetter = true)
{
    const bool met = lowerIsBetter ? value <= target : value >= target;
    std::printf("%-58s %10.3f %-6s (target %s %.3f) %s\n", name, value, unit, lowerIsBetter ? "<=" : ">=", target,
                met ? "ok" : "MISSED");
    std::fflush(stdout);
    return met;
}
