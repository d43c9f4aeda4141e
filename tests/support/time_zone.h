// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The process's local time zone set to a named one (for instance
// "Asia/Tokyo") for the object's life, so that review days fall the same on
// every machine.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// Milliseconds since the epoch of a local date and time in the zone set now.
int64_t localMs(int year, int month, int day, int hour, int minute = 0);
