// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The program's icon, 32 x 32 in 16 colours: the icon of its windows and the
// picture in the About box.
QPixmap programIcon();
