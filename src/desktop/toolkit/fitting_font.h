// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The smallest size a text is made to fit its box in, a size a reader still
// reads at a glance, and how narrow its letters are made below that size (in
// percent of their width).
constexpr int LeastFittingPixels = 9;
constexpr int LeastFittingStretch = 75;

// How wide the text is laid out in the font, as a label lays it out.
int laidOutWidth(const QFont& font, const QString& text);

// The layout's font while the text is no wider than width in it, else the same
// face made smaller, a pixel at a time, until it is; at LeastFittingPixels,
// narrower instead, down to LeastFittingStretch. The layout's font must be
// sized in pixels.
QFont fontFitting(const QFont& layoutFont, const QString& text, int width);
