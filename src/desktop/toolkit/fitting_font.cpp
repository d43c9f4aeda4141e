// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_font.h"

#include <QFontMetrics>
#include <QWidget>

// Measures a text against a width and shrinks the font, first in size, then in letter width, until
// it fits.
int laidOutWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, text).width();
}

QFont fontFitting(const QFont& layoutFont, const QString& text, int width)
{
    QFont font = layoutFont;
    while (font.pixelSize() > LeastFittingPixels && laidOutWidth(font, text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    // Text still too wide after that is tried at 95, 90 and so on down to 75 percent, and may stay
    // too wide.
    for (int stretch = 95; stretch >= LeastFittingStretch && laidOutWidth(font, text) > width; stretch -= 5)
        font.setStretch(stretch);
    return font;
}
