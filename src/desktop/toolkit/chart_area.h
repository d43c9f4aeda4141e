// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/program_module.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

// What makes a chart of the chart module (percentage_chart.h, due_chart.h);
// throws a ToolkitError when it cannot.
template <typename Chart>
using ChartMaker = std::function<std::unique_ptr<Chart>()>;

// The chart from the module at this path, which is loaded the first time a
// chart is made.
template <typename Chart>
ChartMaker<Chart> chartFromModule(std::string modulePath)
{
    return
        [modulePath = std::move(modulePath)] { return program_module::create<Chart>(modulePath, Chart::EntryPoint); };
}

// The widget made, placed in parent; when it cannot be made, a label there
// instead saying why, so that the rest of the window still works.
QWidget* widgetOrReason(QWidget* parent, const std::function<QWidget*()>& make);

// The chart's widget in parent, the chart kept in chart (null without it), or
// the label saying why there is none.
template <typename Chart>
QWidget* chartOrReason(QWidget* parent, const ChartMaker<Chart>& make, std::unique_ptr<Chart>& chart)
{
    return widgetOrReason(parent, [&] {
        chart = make();
        return chart->widget();
    });
}
