// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QLegend>

// Joins one series and two axes into a chart and wraps it in a ready view, so that the chart
// modules share a single set-up.
QChartView* chartViewOf(QChart* chart, QAbstractSeries* series, QAbstractAxis* across, QAbstractAxis* up,
                        const QString& accessibleName)
{
    chart->addSeries(series);
    chart->legend()->hide();
    chart->addAxis(across, Qt::AlignBottom);
    chart->addAxis(up, Qt::AlignLeft);
    // An axis can be attached only to a series of the same chart, so both are added above first.
    series->attachAxis(across);
    series->attachAxis(up);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(accessibleName);
    return view;
}
