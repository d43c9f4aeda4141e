// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/review_days.h"
#include "support/time_zone.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t Minute = 60'000;

TEST(ReviewDays, ADayBeginsAtFourInTheMorningLocalTime)
{
    const ScopedTimeZone tokyo("Asia/Tokyo");
    // Noon lies well away from the four o'clock boundary, so it gives a sure reference day.
    // Midnight on 1 January still belongs to 31 December, which is 14 + 1 = 15 days before the
    // 15th.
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
    // startOf is the inverse of dayOf at the boundary: it gives the first millisecond of the day.
    EXPECT_EQ(review_days::startOf(jan15), localMs(2027, 1, 15, 4));
    // The dates before the epoch count back from it.
    EXPECT_EQ(review_days::dayOf(localMs(1969, 12, 31, 12)), -1);
}

TEST(ReviewDays, EveryDayOfAYearWithSummerTimeBeginsAtFourAndLastsUntilTheNext)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    const int64_t first = review_days::dayOf(localMs(2027, 1, 1, 12));
    // 2027 has 365 days, so the last round checks 1 January 2028 and the year's end is covered.
    for (int64_t day = first; day < first + 366; ++day) {
        const int64_t start = review_days::startOf(day);
        ASSERT_EQ(review_days::dayOf(start), day);
        // The millisecond before a start belongs to the day before, so days neither overlap nor
        // leave a gap.
        ASSERT_EQ(review_days::dayOf(start - 1), day - 1);
        // The days the clocks change last 23 and 25 hours.
        const int64_t length = review_days::startOf(day + 1) - start;
        // Clocks change before four on a Sunday, so the odd length falls on the day that began on
        // Saturday.
        ASSERT_TRUE(length == 24 * 60 * Minute || length == 23 * 60 * Minute || length == 25 * 60 * Minute);
    }
}

TEST(ReviewDays, AClockThatWentBackCountsAsNoDaysElapsed)
{
    EXPECT_EQ(review_days::elapsed(100, 103), 3);
    EXPECT_EQ(review_days::elapsed(100, 100), 0);
    // 98 - 100 would be -2; the result is held at 0.
    EXPECT_EQ(review_days::elapsed(100, 98), 0);
}

} // namespace
