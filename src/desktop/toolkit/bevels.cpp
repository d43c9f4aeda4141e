// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevels.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

Bevels::Bevels(QWidget& area) : QObject(&area), area_(area)
{
    area_.installEventFilter(this);
}

void Bevels::add(Shape shape, const QRect& box)
{
    bevels_.push_back({shape, box});
    area_.update(box);
}

bool Bevels::eventFilter(QObject* watched, QEvent* event)
{
    // The area's own paint comes before its controls'.
    if (watched == &area_ && event->type() == QEvent::Paint)
        paint();
    return false;
}

void Bevels::paint() const
{
    QPainter painter(&area_);
    for (const Bevel& bevel : bevels_) {
        // What a QFrame of the box's size and this shape hands its style: the
        // area's state and palette (a frame takes no focus and no hover), the
        // frame's line widths, and nothing drawn outside the box.
        QStyleOptionFrame option;
        option.initFrom(&area_);
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.rect = bevel.box;
        option.lineWidth = 1;
        option.midLineWidth = 0;
        const bool lowered = bevel.shape == Shape::LoweredBox;
        option.frameShape = lowered ? QFrame::Panel : QFrame::HLine;
        option.state |= lowered ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.save();
        painter.setClipRect(bevel.box);
        area_.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &area_);
        painter.restore();
    }
}
