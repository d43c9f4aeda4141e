#include "about/program_icon.h"
#include "main/plivor_app.h"
#include "toolkit/help_window.h"
#include "toolkit/look.h"
#include "toolkit/qt_platform.h"
#include "toolkit/sdl_sound.h"

#include <QApplication>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ErrorBox errorBox;
    try {
        QApplication::setApplicationName(QStringLiteral("plivor23"));
        application.setProperty("helpFile", QStringLiteral("Plivhelp.hlp"));
        look::installFontSubstitutes();
        QApplication::setWindowIcon(programIcon());

        QtDialogs dialogs;
        SdlSound sound;
        DesktopShell shell;
        HelpWindow help;
        SystemClock clock;
        StandardRandom random;
        Platform platform{dialogs, sound, shell, help, clock, random, errorBox};
        PlivorApp app(platform);
        app.Form1->centreOnScreen();
        app.Form1->show();
        return application.exec();
    } catch (const std::exception& error) {
        errorBox.showError(QString::fromStdString(error.what()));
        return 1;
    }
}
