// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevelled_panel.h"

#include <QPainter>
#include <qdrawutil.h>

// Draws a frame of two nested bevels whose directions are fixed at construction.
BevelledPanel::BevelledPanel(QWidget* parent, Bevel outer, Bevel inner) : QWidget(parent), outer_(outer), inner_(inner)
{
}

void BevelledPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outerRect = rect();
    qDrawShadePanel(&painter, outerRect, palette(), outer_ == Bevel::Lowered, 1);
    // One pixel in on each side: a 281 by 161 panel gets a 279 by 159 inner bevel.
    qDrawShadePanel(&painter, outerRect.adjusted(1, 1, -1, -1), palette(), inner_ == Bevel::Lowered, 1);
}
