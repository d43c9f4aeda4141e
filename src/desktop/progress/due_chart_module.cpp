// SPDX-License-Identifier: GPL-3.0-or-later
// The due chart on Qt Charts, built into the chart module (due_chart.h).

#include "chart_view.h"
#include "toolkit/due_chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPointer>
#include <QValueAxis>
#include <algorithm>

namespace {

// Draws a list of daily counts as a bar chart and can read the drawn counts back. The constructor
// wires the series, axes and view together once; after that each call of show replaces the bars
// and fits both axes to them. The bar set is the only store of the counts, so shownCounts reports
// what is really on the chart. The view owns the rest, and the factory function at the end hands
// out the object.
class QtDueChart : public DueChart {
public:
    QtDueChart()
    {
        series_->append(bars_);
        series_->setBarWidth(0.8);
        chart_->setTitle(QStringLiteral("これからの 30 日に復習する文の数"));
        days_->setLabelFormat(QStringLiteral("%d"));
        days_->setTitleText(QStringLiteral("今日からの日数"));
        counts_->setLabelFormat(QStringLiteral("%d"));
        counts_->setTickCount(3);
        view_ = chartViewOf(chart_, series_, days_, counts_, QStringLiteral("これからの 30 日に復習する文の数"));
    }
    // The QPointer turns null if a parent widget has already deleted the view, and deleting null
    // does nothing, so the view is not deleted twice.
    ~QtDueChart() override { delete view_.data(); }

    QWidget* widget() override { return view_; }

    void show(const std::vector<int64_t>& duePerDay) override
    {
        QList<qreal> values;
        // Starting from 0 gives an empty or all-zero list a top of 2. With a highest count of 7
        // the top becomes 8, and the ticks read 0, 4 and 8.
        int64_t most = 0;
        for (int64_t count : duePerDay) {
            values.append(static_cast<qreal>(count));
            most = std::max(most, count);
        }
        bars_->remove(0, bars_->count());
        // The bar at index i is centred on x = i, so 30 counts need an axis from -0.5 to 29.5 to
        // show the outer bars whole.
        bars_->append(values);
        // Bars sit on whole days.
        days_->setRange(-0.5, static_cast<qreal>(duePerDay.size()) - 0.5);
        days_->setTickInterval(5);
        days_->setTickAnchor(0);
        days_->setTickType(QValueAxis::TicksDynamic);
        // Whole numbers at the three ticks: a top that halves evenly, at least 2.
        counts_->setRange(0, static_cast<qreal>(std::max<int64_t>(2, most + most % 2)));
    }

    std::vector<int64_t> shownCounts() const override
    {
        std::vector<int64_t> counts;
        for (int i = 0; i < bars_->count(); ++i)
            counts.push_back(static_cast<int64_t>(bars_->at(i)));
        return counts;
    }

private:
    QChart* chart_ = new QChart;
    QBarSeries* series_ = new QBarSeries;
    QBarSet* bars_ = new QBarSet(QStringLiteral("復習する文"));
    QValueAxis* days_ = new QValueAxis;
    QValueAxis* counts_ = new QValueAxis;
    QPointer<QChartView> view_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) DueChart* plivorCreateDueChart()
{
    return new QtDueChart;
}
