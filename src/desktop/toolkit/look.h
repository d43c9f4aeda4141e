// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QPalette;
class QWidget;

// Fonts and colours in the terms the window layouts use.
namespace look {

// The face every layout uses: the installed Japanese face that stands for the
// layouts' own "ＭＳ Ｐゴシック" once installFonts has run.
QString layoutFace();
// Maps the layouts' face to an installed Japanese face and makes it the face
// of all text the layouts leave to the desktop (menus, dialogs), at the
// desktop's size: Japanese text then needs no second face, and starts sooner.
// Without any of the Japanese faces the layouts' face stays an alias that the
// font system maps as it can.
void installFonts();

enum Style { Regular = 0, Bold = 1, Italic = 2 };

// A layout font with its character height in pixels.
QFont font(int pixelHeight, int style = Regular);

// Pixel height of a size in points on this screen: points * dpi / 72, rounded.
int pointsToPixels(int points);
int pixelsToPoints(int pixels);

// The font texts are shown in, as a font dialog can offer it: named by the
// installed face it is drawn with (the layout face is only an alias of one)
// and sized in points.
QFont forFontDialog(const QFont& shown);
// Whether the font dialog's answer is the font it was offered, as far as the
// dialog can show it: it lists only the styles a face has of its own, and a
// face with a single style (as the Japanese faces) is drawn bold or italic
// by the font engine alone.
bool unchangedInFontDialog(const QFont& chosen, const QFont& offered);
// A font sized in pixels, as the layouts size theirs.
QFont inPixels(const QFont& font);

QColor teal();
QColor green();
QColor navy();
QColor purple();
QColor fuchsia();
QColor maroon();
QColor lime();
QColor aqua();
QColor white();
QColor black();
QColor windowText();

// Sets the size of a widget's font in points, keeping face, style and colour.
void setFontPoints(QWidget* widget, int points);

// Sets the colour a widget draws its text in.
void setTextColour(QWidget* widget, const QColor& colour);
// The same in a palette, for widgets that share one.
void setTextColour(QPalette& palette, const QColor& colour);
QColor textColour(const QWidget* widget);

} // namespace look
