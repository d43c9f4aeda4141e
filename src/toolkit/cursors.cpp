#include "cursors.h"

QCursor handPointCursor()
{
    return QCursor(Qt::PointingHandCursor);
}
