// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_icon.h"

#include "toolkit/picture_text.h"

#include <QFile>

// Decodes the XPM picture from the program's Qt resources on each call; a null pixmap comes back
// if it cannot be opened.
QPixmap programIcon()
{
    QFile picture(QStringLiteral(":/art/plivor.xpm"));
    if (!picture.open(QIODevice::ReadOnly))
        return {};
    return QPixmap::fromImage(readXpm(picture.readAll()));
}
