// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_limit.h"

#include <algorithm>

// Limits events by buckets whose level is worked out from the time passed, without a timer. allow
// brings the level up to now before it takes one, and RateLimits keeps a bucket for each key, its
// map guarded by one mutex.
RateLimit::RateLimit(int perMinute, SteadyTime now) : capacity_(perMinute), left_(perMinute), since_(now)
{
}

double RateLimit::level(SteadyTime now) const
{
    const double minutes = std::chrono::duration<double, std::ratio<60>>(now - since_).count();
    // With 60 a minute and 10 left, 30 seconds later the level is 10 + 0.5 * 60 = 40. A time
    // before since_ adds nothing.
    return std::min(capacity_, left_ + std::max(0.0, minutes) * capacity_);
}

bool RateLimit::allow(SteadyTime now)
{
    left_ = level(now);
    since_ = std::max(since_, now);
    if (left_ < 1)
        return false;
    left_ -= 1;
    return true;
}

bool RateLimit::refilled(SteadyTime now) const
{
    return level(now) >= capacity_;
}

bool RateLimits::allow(const std::string& key, SteadyTime now)
{
    const std::lock_guard lock(mutex_);
    return limits_.try_emplace(key, perMinute_, now).first->second.allow(now);
}

void RateLimits::forgetRefilled(SteadyTime now)
{
    const std::lock_guard lock(mutex_);
    std::erase_if(limits_, [now](const auto& entry) { return entry.second.refilled(now); });
}
