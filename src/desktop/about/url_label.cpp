// SPDX-License-Identifier: GPL-3.0-or-later
#include "url_label.h"

#include "data/cp932.h"
#include "toolkit/cursors.h"
#include "toolkit/look.h"
#include "toolkit/platform.h"

#include <QMouseEvent>

TURLLabel::TURLLabel(QWidget* parent, Shell& shell, const std::string& caption)
    : TLabel(parent, caption), shell_(shell), savedColor_(look::black()), hotColor_(look::aqua()),
      pushedColor_(255, 0, 0)
{
    // Every link label enters the hand pointer again; the table keeps one entry.
    screenCursors().loadResource(crHandPoint, QStringLiteral("HANDPOINT"));
    setCursorIndex(crHandPoint);
}

void TURLLabel::setHotTrack(bool hotTrack)
{
    if (hotTrack_ == hotTrack)
        return;
    hotTrack_ = hotTrack;
    update();
}

void TURLLabel::setHotColor(const QColor& colour)
{
    if (hotColor_ == colour)
        return;
    hotColor_ = colour;
    update();
}

void TURLLabel::setPushedColor(const QColor& colour)
{
    if (pushedColor_ == colour)
        return;
    pushedColor_ = colour;
    update();
}

void TURLLabel::setCursorIndex(int index)
{
    cursorIndex_ = index;
    setCursor(screenCursors().cursorOrDefault(index));
}

void TURLLabel::enterEvent(QEnterEvent* event)
{
    TLabel::enterEvent(event);
    if (hotTrack_) {
        savedColor_ = fontColour();
        setFontColour(hotColor_);
    }
}

void TURLLabel::leaveEvent(QEvent* event)
{
    TLabel::leaveEvent(event);
    if (hotTrack_)
        setFontColour(savedColor_);
}

void TURLLabel::mousePressEvent(QMouseEvent* event)
{
    TLabel::mousePressEvent(event);
    // Taken, so that the release comes back to this label.
    event->accept();
    if (hotTrack_)
        setFontColour(pushedColor_);
    // The desktop's answer is of no interest: a link that cannot be opened
    // simply stays as it is.
    if (executable_)
        shell_.open(cp932::toUtf8(caption()));
}

void TURLLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event)
{
    TLabel::mouseReleaseEvent(event);
    event->accept();
    if (hotTrack_) {
        const bool overLabel = rect().contains(event->position().toPoint());
        setFontColour(overLabel ? hotColor_ : savedColor_);
    }
}
