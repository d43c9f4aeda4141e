// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_zone.h"

#include <cstdlib>
#include <ctime>

// Swaps the process's TZ variable and puts it back afterwards, while localMs converts through
// mktime in whichever zone is set.
ScopedTimeZone::ScopedTimeZone(const char* zone)
{
    // An unset TZ leaves previous_ empty, so the destructor removes the variable instead of
    // setting it to an empty string.
    if (const char* value = std::getenv("TZ"))
        previous_ = value;
    setenv("TZ", zone, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (previous_)
        setenv("TZ", previous_->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

int64_t localMs(int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime work out whether summer time applies.
    local.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&local)) * 1000;
}
