// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/review_days.h"
#include "support/time_zone.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t Minute = 60'000;

TEST(ReviewDays, ADayBeginsAtFourInTheMorningLocalTime)
{
    const ScopedTimeZone tokyo("Asia/Tokyo");
    const int64_t jan15 = review_days::dayOf(localMs(2027, 1, 15, 12));
    struct Case {
        int64_t ms;
        int64_t day;
    };
    const Case cases[] = {
        {localMs(2027, 1, 15, 4), jan15},
        {localMs(2027, 1, 15, 4) - 1, jan15 - 1}, // 03:59:59.999 is still the evening before
        {localMs(2027, 1, 16, 1, 30), jan15}, // a session after midnight
        {localMs(2027, 1, 16, 3, 59), jan15},
        {localMs(2027, 1, 16, 4), jan15 + 1},
        {localMs(2027, 1, 1, 0), jan15 - 15}, // across the new year
    };
    for (const Case& moment : cases)
        EXPECT_EQ(review_days::dayOf(moment.ms), moment.day) << moment.ms;
    // The dates before the epoch count back from it.
    EXPECT_EQ(review_days::dayOf(localMs(1969, 12, 31, 12)), -1);
}

TEST(ReviewDays, EveryDayOfAYearWithSummerTimeBeginsAtFour)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    const int64_t first = review_days::dayOf(localMs(2027, 1, 1, 12));
    for (int date = 1; date <= 365; ++date) {
        // The dates of 2027, 1 January to 31 December, as day numbers of January.
        const int64_t start = localMs(2027, 1, date, 4);
        ASSERT_EQ(review_days::dayOf(start), first + date - 1) << date;
        ASSERT_EQ(review_days::dayOf(start - 1), first + date - 2) << date;
        // The shortest day, when the clocks go forward, lasts 23 hours.
        ASSERT_EQ(review_days::dayOf(start + 23 * 60 * Minute - 1), first + date - 1) << date;
    }
    // The nights the clocks change (28 March, 31 October) still end at 04:00.
    EXPECT_EQ(review_days::dayOf(localMs(2027, 3, 28, 3, 59)), first + 85);
    EXPECT_EQ(review_days::dayOf(localMs(2027, 10, 31, 3, 59)), first + 302);
}

TEST(ReviewDays, AClockThatWentBackCountsAsNoDaysElapsed)
{
    EXPECT_EQ(review_days::elapsed(100, 103), 3);
    EXPECT_EQ(review_days::elapsed(100, 100), 0);
    EXPECT_EQ(review_days::elapsed(100, 98), 0);
}

} // namespace
