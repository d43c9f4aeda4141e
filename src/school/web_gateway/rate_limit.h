// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

using SteadyTime = std::chrono::steady_clock::time_point;

// So many events a minute: a bucket of that many that refills evenly over
// the minute, so that a burst takes what is left and then waits.
class RateLimit {
public:
    RateLimit(int perMinute, SteadyTime now);

    // Takes one event from the bucket; false when it is empty.
    bool allow(SteadyTime now);
    // Whether the bucket has refilled, so that forgetting it changes nothing.
    bool refilled(SteadyTime now) const;

private:
    double level(SteadyTime now) const;

    double capacity_;
    double left_;
    SteadyTime since_;
};

// A rate limit for each key (a client's address), made on first use and
// forgotten once refilled. Safe to use from several threads.
class RateLimits {
public:
    explicit RateLimits(int perMinute) : perMinute_(perMinute) {}

    bool allow(const std::string& key, SteadyTime now);
    void forgetRefilled(SteadyTime now);

private:
    int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, RateLimit> limits_;
};
