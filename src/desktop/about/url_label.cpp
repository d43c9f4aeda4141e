// SPDX-License-Identifier: GPL-3.0-or-later
#include "url_label.h"

#include "data/cp932.h"
#include "toolkit/cursors.h"
#include "toolkit/look.h"
#include "toolkit/platform.h"

#include <QMouseEvent>

namespace {

const QColor PushedColour(255, 0, 0);

} // namespace

TURLLabel::TURLLabel(QWidget* parent, Shell& shell, const std::string& caption)
    : TLabel(parent, caption), shell_(shell), savedColor_(look::black())
{
    // Every link label enters the hand pointer again; the table keeps one entry.
    screenCursors().loadResource(crHandPoint, QStringLiteral("HANDPOINT"));
    setCursor(screenCursors().cursorOrDefault(crHandPoint));
}

void TURLLabel::enterEvent(QEnterEvent* event)
{
    TLabel::enterEvent(event);
    savedColor_ = fontColour();
    setFontColour(look::aqua());
}

void TURLLabel::leaveEvent(QEvent* event)
{
    TLabel::leaveEvent(event);
    setFontColour(savedColor_);
}

void TURLLabel::mousePressEvent(QMouseEvent* event)
{
    TLabel::mousePressEvent(event);
    // Taken, so that the release comes back to this label.
    event->accept();
    setFontColour(PushedColour);
    // The desktop's answer is of no interest: a link that cannot be opened
    // simply stays as it is.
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
    const bool overLabel = rect().contains(event->position().toPoint());
    setFontColour(overLabel ? look::aqua() : savedColor_);
}
