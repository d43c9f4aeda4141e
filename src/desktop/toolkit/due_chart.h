// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

class QWidget;

// The chart of how many records fall due on each of the coming days, a bar a
// day from today. It lives in the chart module beside the percentage chart
// (percentage_chart.h).
class DueChart {
public:
    static constexpr const char* EntryPoint = "plivorCreateDueChart";

    virtual ~DueChart() = default;
    // The chart's widget; whoever places it in a layout owns it from then on.
    virtual QWidget* widget() = 0;
    // Draws the counts: the first is today's (the overdue included), then one per day.
    virtual void show(const std::vector<int64_t>& duePerDay) = 0;
    // The counts the chart draws now, as its bars hold them.
    virtual std::vector<int64_t> shownCounts() const = 0;
};
