// Drives the real windows over the sample questions and saves a picture of
// each window in its typical states, for people to look at:
//   plivor_screenshots SAMPLE_FOLDER OUTPUT_FOLDER
#include "about/about_box.h"
#include "editor/pliv_edit.h"
#include "main/plivor_app.h"
#include "results/form2.h"
#include "support/test_platform.h"
#include "toolkit/help_window.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextBrowser>
#include <filesystem>
#include <iostream>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void save(QWidget* window, const QString& folder, const QString& name)
{
    settle();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    window->grab().save(path);
    std::cout << path.toStdString() << '\n';
}

// The enabled piece button showing this piece.
TButton* piece(TForm1& form, const std::string& caption)
{
    for (TButton* button : {form.Btn1, form.Btn2, form.Btn3, form.Btn4, form.Btn5, form.Btn6, form.Btn8})
        if (button->isEnabled() && button->caption() == caption)
            return button;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: plivor_screenshots SAMPLE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    look::installFonts();
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(out);

    // Work on a copy, so that "dame.txt" is not written beside the samples.
    const std::filesystem::path samples = std::filesystem::absolute(argv[1]);
    ScopedTempDir folder;
    for (const auto& entry : std::filesystem::directory_iterator(samples))
        std::filesystem::copy(entry.path(), folder.path() / entry.path().filename());

    TestPlatform test;
    HelpWindow help;
    Platform platform{test.dialogs, test.sound, test.speech, test.shell, help, test.clock, test.random, test.errors};
    PlivorApp app(platform);
    TForm1& form = *app.Form1;
    form.show();
    save(&form, out, QStringLiteral("main-start"));

    test.dialogs.openAnswers.push_back(folder.file("sample.plv"));
    form.BitBtn1->click();
    save(&form, out, QStringLiteral("main-opened"));

    form.NEXT->click();
    for (const char* part : {"get up", "at"})
        if (TButton* button = piece(form, part))
            button->click();
    save(&form, out, QStringLiteral("main-question"));

    for (const char* part : {"seven", "every"})
        if (TButton* button = piece(form, part))
            button->click();
    form.Btn7->click();
    save(&form, out, QStringLiteral("main-right"));

    form.NEXT->click();
    form.Btn7->click();
    save(&form, out, QStringLiteral("main-wrong"));

    form.BitBtn5->click();
    save(app.Form2.get(), out, QStringLiteral("results"));

    form.Button1->click();
    save(app.AboutBox.get(), out, QStringLiteral("about"));

    form.Button2->click();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QTextBrowser*>(window) || window->findChild<QTextBrowser*>())
            if (window->isVisible())
                save(window, out, QStringLiteral("help"));

    TPlivEdit& editor = *app.PlivEdit;
    editor.show();
    test.dialogs.openAnswers.push_back(folder.file("sample.plv"));
    editor.BitBtn2->click();
    save(&editor, out, QStringLiteral("editor"));
    editor.SpeedButton2->click();
    save(&editor, out, QStringLiteral("editor-marking"));
    return 0;
}
