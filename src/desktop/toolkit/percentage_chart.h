// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

class QWidget;

// One drill on the chart: when it ended and its percentage right.
struct ChartPoint {
    int64_t atMs = 0;
    double percent = 0;
};

// The chart of a question file's percentages over time. It lives in a module
// of its own (Qt Charts brings a dozen libraries the drill never needs),
// loaded the first time the progress window opens.
class PercentageChart {
public:
    static constexpr const char* EntryPoint = "plivorCreatePercentageChart";

    virtual ~PercentageChart() = default;
    // The chart's widget; whoever places it in a layout owns it from then on.
    virtual QWidget* widget() = 0;
    // Draws these drills, oldest first; none leaves an empty chart.
    virtual void show(const std::vector<ChartPoint>& points) = 0;
    // The points the chart draws now, as the series holds them.
    virtual std::vector<ChartPoint> shownPoints() const = 0;
};
