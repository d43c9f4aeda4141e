// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrolling_body.h"

#include <QApplication>
#include <QVBoxLayout>

ScrollingBody::ScrollingBody(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Its controls take the focus, the area itself is no stop of Tab.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto* body = new QWidget;
    controls_ = new QVBoxLayout(body);
    controls_->setContentsMargins(0, 0, 0, 0);
    setWidget(body);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused && widget()->isAncestorOf(focused))
            ensureWidgetVisible(focused);
    });
}
