// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up exactly as it runs, its sound module loading
// after the window is shown, reporting when its main window is first painted.
#include "app/program_start.h"
#include "first_paint.h"
#include "toolkit/background_sound.h"
#include "toolkit/qt_platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ErrorBox errorBox;
    BackgroundSound sound(PLIVOR_SOUND_MODULE);
    return runProgram(application, errorBox, sound, [&sound](QWidget& mainWindow) {
        sound.loadAfterFirstPaint(mainWindow);
        reportFirstPaint(mainWindow);
    });
}
