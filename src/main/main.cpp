/*
 * Starts the program: the application object comes first because the error box and windows need
 * it, and the error box stands outside the try so the handler can still show what was thrown.
 */
#include "main/program_start.h"
#include "toolkit/background_sound.h"
#include "toolkit/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ErrorBox errorBox;
    try {
        const QString module = QCoreApplication::applicationDirPath() + QStringLiteral("/" PLIVOR_SOUND_MODULE);
        BackgroundSound sound(QFile::encodeName(module).toStdString());
        // sound outlives runProgram, so the callback may hold it by reference.
        return runProgram(application, errorBox, sound,
                          [&sound](QWidget& mainWindow) { sound.loadAfterFirstPaint(mainWindow); });
    } catch (const std::exception& error) {
        errorBox.showError(QString::fromStdString(error.what()));
        return 1;
    }
}
