/*
 * Reads the icon from Qt's resources; QPixmap needs the application object first.
 */
#include "program_icon.h"

QPixmap programIcon()
{
    return QPixmap(QStringLiteral(":/art/plivor.xpm"));
}
