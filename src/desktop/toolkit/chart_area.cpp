// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_area.h"

#include "data/program_error.h"

#include <QLabel>

// Gives parent either the widget from make or a label with the ToolkitError's text; other
// exceptions pass through. Both start without this parent and are placed by the same setParent.
QWidget* widgetOrReason(QWidget* parent, const std::function<QWidget*()>& make)
{
    QWidget* area = nullptr;
    try {
        area = make();
    } catch (const ToolkitError& failure) {
        auto* reason = new QLabel(QStringLiteral("グラフを表示できません: ") + QString::fromUtf8(failure.what()));
        reason->setWordWrap(true);
        reason->setAlignment(Qt::AlignCenter);
        area = reason;
    }
    area->setParent(parent);
    return area;
}
