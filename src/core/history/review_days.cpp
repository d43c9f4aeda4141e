// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_days.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace review_days {

namespace {

// C++ division rounds toward zero, so moments before 1970 need a correction: -1 / 1000 gives 0
// with remainder -1, and subtracting 1 makes it -1. The divisor must be positive.
int64_t floorDivide(int64_t value, int64_t divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

int64_t dayOf(int64_t ms)
{
    const time_t seconds = static_cast<time_t>(floorDivide(ms, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    const int64_t day = std::chrono::sys_days{date}.time_since_epoch().count();
    // With DayStartHour 4, 03:59 on date 100 gives 99, and 04:00 gives 100.
    return local.tm_hour < DayStartHour ? day - 1 : day;
}

int64_t elapsed(int64_t from, int64_t to)
{
    return std::max<int64_t>(0, to - from);
}

} // namespace review_days
