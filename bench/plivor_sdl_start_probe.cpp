// The program's own start-up exactly as it runs, SDL sound included,
// reporting when its main window is first painted.
#include "first_paint.h"
#include "main/program_start.h"
#include "toolkit/qt_platform.h"
#include "toolkit/sdl_sound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ErrorBox errorBox;
    SdlSound sound;
    return runProgram(application, errorBox, sound, reportFirstPaint);
}
