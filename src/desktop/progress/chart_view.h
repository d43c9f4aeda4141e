// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QChartView;
class QString;

// The view of a chart module's chart: its one series drawn over the axis
// across (at the bottom) and the axis up (at the left), without a legend,
// smoothed, named for assistive technology. The view owns the chart, which
// owns the series and the axes.
QChartView* chartViewOf(QChart* chart, QAbstractSeries* series, QAbstractAxis* across, QAbstractAxis* up,
                        const QString& accessibleName);
