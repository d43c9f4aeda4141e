// SPDX-License-Identifier: GPL-3.0-or-later
// The percentage chart on Qt Charts, built as the module the progress window
// loads (percentage_chart.h).

#include "chart_view.h"
#include "toolkit/percentage_chart.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>
#include <algorithm>

namespace {

// Plots drill percentages against the time each drill ended, and can read the plotted points back.
// The constructor fixes the 0 to 100 scale and builds the view; each call of show then replaces
// the line and fits the time axis, its date format and the title to the new points. The line
// series is the only store of the points, which shownPoints converts back. The factory function at
// the end hands out the object.
constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;

class QtPercentageChart : public PercentageChart {
public:
    QtPercentageChart()
    {
        series_->setPointsVisible(true);
        time_->setFormat(QStringLiteral("MM/dd"));
        time_->setTickCount(6);
        percent_->setRange(0, 100);
        percent_->setLabelFormat(QStringLiteral("%d %"));
        percent_->setTickCount(6);
        view_ = chartViewOf(chart_, series_, time_, percent_, QStringLiteral("正解率の推移"));
    }
    // A parent widget may delete the view first; the QPointer is then null and this delete does
    // nothing.
    ~QtPercentageChart() override { delete view_.data(); }

    QWidget* widget() override { return view_; }

    void show(const std::vector<ChartPoint>& points) override
    {
        QList<QPointF> values;
        values.reserve(static_cast<qsizetype>(points.size()));
        for (const ChartPoint& point : points)
            values.append(QPointF(static_cast<qreal>(point.atMs), point.percent));
        series_->replace(values);
        chart_->setTitle(points.empty() ? QStringLiteral("最後まで終えた練習はまだありません") : QString());
        // A day either side keeps a single drill, or drills of one day, readable.
        const qint64 first = points.empty() ? QDateTime::currentMSecsSinceEpoch() : points.front().atMs;
        // The ends are taken from the front and back without a search, so the points must come
        // oldest first.
        const qint64 last = points.empty() ? first : points.back().atMs;
        // Half a day is added at each end, so a single drill at noon gets an axis 24 hours long
        // with its point in the middle. Without points the axis is centred on the present moment.
        time_->setRange(QDateTime::fromMSecsSinceEpoch(first - DayMs / 2),
                        QDateTime::fromMSecsSinceEpoch(std::max(last, first) + DayMs / 2));
        // Six ticks make five steps. Below a two-day span the axis covers under 72 hours, so ticks
        // are less than 14.4 hours apart and dates alone would repeat; the hour is then shown too.
        time_->setFormat(last - first < 2 * DayMs ? QStringLiteral("MM/dd HH:mm") : QStringLiteral("MM/dd"));
    }

    std::vector<ChartPoint> shownPoints() const override
    {
        std::vector<ChartPoint> points;
        for (const QPointF& value : series_->points())
            points.push_back({static_cast<int64_t>(value.x()), value.y()});
        return points;
    }

private:
    QChart* chart_ = new QChart;
    QLineSeries* series_ = new QLineSeries;
    QDateTimeAxis* time_ = new QDateTimeAxis;
    QValueAxis* percent_ = new QValueAxis;
    QPointer<QChartView> view_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) PercentageChart* plivorCreatePercentageChart()
{
    return new QtPercentageChart;
}
