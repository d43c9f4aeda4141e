#include "main/program_start.h"
#include "toolkit/qt_platform.h"
#include "toolkit/sdl_sound.h"

#include <QApplication>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ErrorBox errorBox;
    try {
        SdlSound sound;
        return runProgram(application, errorBox, sound);
    } catch (const std::exception& error) {
        errorBox.showError(QString::fromStdString(error.what()));
        return 1;
    }
}
