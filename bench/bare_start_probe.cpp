// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baseline: a bare Qt program that shows one empty
// window of the main window's size and reports when it is first painted.
#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(632, 406);
    window.show();
    reportFirstPaint(window);
    return application.exec();
}
