// SPDX-License-Identifier: GPL-3.0-or-later
// A floor for any program that shows Japanese text: the bare window with one
// label in the layout's face, so its start also pays for the font system.
#include "first_paint.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    look::installFonts();
    QWidget window;
    window.resize(632, 406);
    QLabel label(QStringLiteral("私は毎朝公園を走ります。"), &window);
    label.setFont(look::font(27));
    label.adjustSize();
    window.show();
    reportFirstPaint(window);
    return application.exec();
}
