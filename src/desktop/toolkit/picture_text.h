// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBitmap>
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <optional>

// The program's pictures are kept in its resources as XBM and XPM texts. They
// are read here rather than through the image reader, whose first use loads
// every image plug-in of the system: milliseconds the main window would wait.

struct XbmPicture {
    QBitmap bitmap;
    // From its "_x_hot" and "_y_hot" lines; nothing when it has none.
    std::optional<QPoint> hotSpot;
};

// Nothing when the text is not a whole XBM picture.
std::optional<XbmPicture> readXbm(const QByteArray& text);

// A null image when the text is not an XPM picture.
QImage readXpm(const QByteArray& text);
