// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_label.h"

#include "display_text.h"
#include "look.h"

#include <QMouseEvent>

// The parent goes to QLabel, which makes it the owner. setCaption runs last, when text format and
// alignment are settled.
TLabel::TLabel(QWidget* parent, const std::string& caption) : QLabel(parent)
{
    // With plain text a caption holding angle brackets is shown as it stands; QLabel's default
    // would guess whether it is rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

void TLabel::setCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    setText(toDisplay(caption_));
}

QColor TLabel::fontColour() const
{
    return look::textColour(this);
}

void TLabel::setFontColour(const QColor& colour)
{
    look::setTextColour(this, colour);
}

void TLabel::setFontPoints(int points)
{
    look::setFontPoints(this, points);
}

void TLabel::setBackground(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // Without this the Window colour set above would not be painted, since a child widget normally
    // leaves its background to its parent.
    setAutoFillBackground(true);
}

void TLabel::repaintNow()
{
    repaint();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the label that was pressed even when the pointer has left it, so
    // dragging off before letting go gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
