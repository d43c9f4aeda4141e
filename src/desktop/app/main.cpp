// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/module_path.h"
#include "app/program_start.h"
#include "toolkit/background_sound.h"
#include "toolkit/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <exception>
#include <iostream>

// Reads the command line first and returns its exit status if it gives one. Otherwise it creates
// the Qt application, the error box and the sound, and hands them to runProgram, whose result is
// the exit code. A std::exception that gets out is shown in the box and gives status 1.
int main(int argc, char* argv[])
{
    // Read before the application object exists, so that --help, --version
    // and a wrong command line are answered without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = readCommandLine(arguments, std::cout, std::cerr);
    if (command.exitStatus)
        return *command.exitStatus;

    QApplication application(argc, argv);
    // Declared outside the try block so that the handler can still use it.
    ErrorBox errorBox;
    try {
        const QString module = modulePath(QCoreApplication::applicationDirPath(), QStringLiteral(PLIVOR_SOUND_MODULE));
        BackgroundSound sound(QFile::encodeName(module).toStdString());
        return runProgram(
            application, errorBox, sound, [&sound](QWidget& mainWindow) { sound.loadAfterFirstPaint(mainWindow); },
            command.file, command.teacher);
    } catch (const std::exception& error) {
        errorBox.showError(QString::fromStdString(error.what()));
        return 1;
    }
}
