// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_start.h"

#include "about/program_icon.h"
#include "app/command_line.h"
#include "app/learner_folder.h"
#include "app/module_path.h"
#include "app/plivor_app.h"
#include "history/history_places.h"
#include "toolkit/after_first_paint.h"
#include "toolkit/button_accessibility.h"
#include "toolkit/deferred_icon_style.h"
#include "toolkit/help_window.h"
#include "toolkit/look.h"
#include "toolkit/module_speech.h"
#include "toolkit/qt_japanese.h"
#include "toolkit/qt_platform.h"

#include <QApplication>
#include <QFile>

// Sets the names, the Japanese texts, the fonts and the style, builds the platform from local
// objects, shows the main window and runs the message loop. Work that can wait for the first paint
// sits in the callback given to afterFirstPaint: the icon, the other windows, the class, then the
// file and the class record if asked for. That callback is registered before whenShown is called
// and the loop starts.
int runProgram(QApplication& application, ErrorSink& errors, Sound& sound,
               const std::function<void(QWidget&)>& whenShown, const QString& fileToOpen, bool showClassRecord)
{
    QApplication::setApplicationName(QStringLiteral("plivor23"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.plivor.Plivor"));
    installQtJapanese(application);
    look::installFonts();
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new DeferredIconStyle);
    installButtonAccessibility();

    QtDialogs dialogs(
        learner_folder::prepare(QCoreApplication::applicationDirPath(), HistoryPlaces::forUser().dataFolder),
        QFile::encodeName(modulePath(QCoreApplication::applicationDirPath(), QStringLiteral(PLIVOR_PRINT_MODULE)))
            .toStdString());
    DesktopShell shell;
    HelpWindow help;
    SystemClock clock;
    StandardRandom random;
    ModuleSpeech speech(
        QFile::encodeName(modulePath(QCoreApplication::applicationDirPath(), QStringLiteral(PLIVOR_SPEECH_MODULE)))
            .toStdString());
    Platform platform{dialogs, sound, speech, shell, help, clock, random, errors};
    // The main window comes first; the other three are built while the
    // learner looks at it (or the moment it needs one of them).
    PlivorApp app(platform, PlivorApp::Start::MainWindowFirst);
    app.Form1->centreOnScreen();
    app.Form1->show();
    // The lambda captures local objects by reference, which holds because they live until exec has
    // returned.
    afterFirstPaint(*app.Form1, [&] {
        // The icon is drawn by the window manager, not in the window.
        QApplication::setWindowIcon(programIcon());
        app.createOtherWindows();
        app.classMembership.resume();
        if (!fileToOpen.isEmpty())
            openFromCommandLine(app, errors, fileToOpen);
        if (showClassRecord)
            app.classWindows.showClassRecord();
    });
    // The parameter is empty by default, and calling an empty std::function would throw.
    if (whenShown)
        whenShown(*app.Form1);
    return application.exec();
}
