// The program's own start-up with silent sound, reporting when its main
// window is first painted; the start-up benchmark times it from the process's
// start. It is linked without SDL, whose libraries the real program loads
// before its first line runs (plivor_sdl_start_probe measures them too).
#include "first_paint.h"
#include "main/program_start.h"
#include "toolkit/qt_platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ErrorBox errorBox;
    SilentSound sound;
    return runProgram(application, errorBox, sound, reportFirstPaint);
}
