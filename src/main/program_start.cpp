/*
 * Sets up the application's name, fonts and icon, gathers the desktop's services into one
 * Platform, shows the main window and runs the event loop until the program ends.
 */
#include "program_start.h"

#include "about/program_icon.h"
#include "main/plivor_app.h"
#include "toolkit/help_window.h"
#include "toolkit/look.h"
#include "toolkit/qt_platform.h"

#include <QApplication>

int runProgram(QApplication& application, ErrorSink& errors, Sound& sound,
               const std::function<void(QWidget&)>& whenShown)
{
    QApplication::setApplicationName(QStringLiteral("plivor23"));
    application.setProperty("helpFile", QStringLiteral("Plivhelp.hlp"));
    look::installFontSubstitutes();
    QApplication::setWindowIcon(programIcon());

    // These are declared before app and so destroyed after it; its windows can use them to the
    // last.
    QtDialogs dialogs;
    DesktopShell shell;
    HelpWindow help;
    SystemClock clock;
    StandardRandom random;
    Platform platform{dialogs, sound, shell, help, clock, random, errors};
    PlivorApp app(platform);
    app.Form1->centreOnScreen();
    app.Form1->show();
    if (whenShown)
        whenShown(*app.Form1);
    return application.exec();
}
