// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

// Wall time of one run of body, in seconds.
inline double secondsOf(const std::function<void()>& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor time the calling thread spends in body, in seconds: its wall time
// on a quiet machine, without the waiting for a turn on a busy one.
inline double threadSecondsOf(const std::function<void()>& body)
{
    auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double start = now();
    body();
    return now() - start;
}

inline double milliseconds(double seconds)
{
    return seconds * 1000.0;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Medians {
    double subject = 0;
    double baseline = 0;
    double ratio() const { return subject / baseline; }
};

// Median times of a subject and its baseline, run in turns so that both see
// the same load on a busy machine. Each is run `warmUps` times first and not
// measured: the first runs pay for faulting in fresh memory and files, which
// says nothing about either.
inline Medians medianTimes(int runs, const std::function<void()>& subject, const std::function<void()>& baseline,
                           int warmUps = 2)
{
    for (int i = 0; i < warmUps; ++i) {
        subject();
        baseline();
    }
    std::vector<double> subjectTimes, baselineTimes;
    for (int i = 0; i < runs; ++i) {
        subjectTimes.push_back(secondsOf(subject));
        baselineTimes.push_back(secondsOf(baseline));
    }
    return {median(subjectTimes), median(baselineTimes)};
}

inline double medianRatio(int runs, const std::function<void()>& subject, const std::function<void()>& baseline)
{
    return medianTimes(runs, subject, baseline).ratio();
}

// The slowest and the total time of a series of calls.
class CallTimes {
public:
    void time(const std::function<void()>& call) { add(secondsOf(call)); }
    void add(double seconds)
    {
        slowest_ = std::max(slowest_, seconds);
        total_ += seconds;
        ++calls_;
    }
    double slowest() const { return slowest_; }
    double total() const { return total_; }
    int calls() const { return calls_; }

private:
    double slowest_ = 0;
    double total_ = 0;
    int calls_ = 0;
};

// One line per figure: its name, value, target and whether it is met.
inline bool reportFigure(const char* name, double value, const char* unit, double target, bool lowerIsBetter = true)
{
    const bool met = lowerIsBetter ? value <= target : value >= target;
    std::printf("%-58s %10.3f %-6s (target %s %.3f) %s\n", name, value, unit, lowerIsBetter ? "<=" : ">=", target,
                met ? "ok" : "MISSED");
    std::fflush(stdout);
    return met;
}

// A measured value shown for context, without a target of its own.
inline void reportValue(const char* name, double value, const char* unit)
{
    std::printf("  %-56s %10.3f %s\n", name, value, unit);
    std::fflush(stdout);
}
