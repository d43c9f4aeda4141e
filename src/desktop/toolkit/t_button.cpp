// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_button.h"

#include "cursors.h"
#include "display_text.h"
#include "look.h"

// Keeps the caption's bytes beside the converted text the button shows, and leaves colours and
// font sizes to the look helpers.
TButton::TButton(QWidget* parent, Kind kind, const std::string& caption) : QPushButton(parent)
{
    if (kind == Kind::Speed) {
        setFlat(true);
        setFocusPolicy(Qt::NoFocus);
    }
    setCursor(handPointCursor());
    setCaption(caption);
}

void TButton::setCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    setText(toShownText(caption_));
}

QColor TButton::fontColour() const
{
    return look::textColour(this);
}

void TButton::setFontColour(const QColor& colour)
{
    look::setTextColour(this, colour);
}

void TButton::setFontPoints(int points)
{
    look::setFontPoints(this, points);
}

void TButton::performClick()
{
    // An unbound handler is skipped, since calling an empty std::function throws.
    if (onClick)
        onClick();
}
