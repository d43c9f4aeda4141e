// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real windows over the sample questions and saves a picture of
// each window in its typical states, for people to look at:
//   plivor_screenshots SAMPLE_FOLDER OUTPUT_FOLDER
#include "about/about_box.h"
#include "app/plivor_app.h"
#include "authoring/exercises.h"
#include "authoring/list_import.h"
#include "authoring/whole_file.h"
#include "class_screenshots.h"
#include "classroom/join_dialog.h"
#include "data/line_list.h"
#include "data/question_file.h"
#include "editor/pliv_edit.h"
#include "history/history_store.h"
#include "import_preview/import_preview_dialog.h"
#include "main/form1.h"
#include "progress/progress_window.h"
#include "progress/retention_dialog.h"
#include "results/form2.h"
#include "support/test_platform.h"
#include "toolkit/help_window.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"
#include "worksheet/worksheet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBrowser>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdlib.h>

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

// The whole screen, to see where a window opened on it.
void saveScreen(const QString& folder, const QString& name)
{
    settle();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::cout << path.toStdString() << '\n';
}

// The window with one of its menus open, as the screen shows them.
void saveOpenMenu(QMainWindow& window, TMenuItem* menu, const QString& folder, const QString& name)
{
    window.raise();
    window.activateWindow();
    QMenuBar* bar = window.menuBar();
    menu->submenu()->popup(bar->mapToGlobal(bar->actionGeometry(menu->action()).bottomLeft()));
    settle();
    const QRect area = window.frameGeometry().united(menu->submenu()->geometry());
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    std::cout << path.toStdString() << '\n';
    menu->submenu()->hide();
}

// The enabled piece button showing this piece.
TButton* piece(TForm1& form, const std::string& caption)
{
    for (TButton* button : {form.Btn1, form.Btn2, form.Btn3, form.Btn4, form.Btn5, form.Btn6, form.Btn8})
        if (button->isEnabled() && button->caption() == caption)
            return button;
    return nullptr;
}

// A week of drills of the file, on record: the learner gets better day by
// day and keeps missing the same few sentences.
void recordAWeekOfDrills(const std::string& historyFile, const std::string& questionFile)
{
    LineList questions;
    questions.loadFromFile(questionFile);
    const int records = question::quizRecordCount(questions.count());
    HistoryStore store(historyFile);
    const int64_t firstDay = 1'797'000'000'000;
    for (int day = 0; day < 7; ++day) {
        int right = 0;
        for (int record = 0; record < records; ++record) {
            std::vector<std::string> lines;
            for (int field = 0; field < question::RecordLines; ++field)
                lines.push_back(questions.get(question::lineOf(record, field)));
            // About four in ten right on the first day, all on the last; every
            // sixth sentence stays hard until the sixth day.
            const bool isRight = (record * 7 + day * 3) % 10 < 4 + day && (record % 6 != 1 || day >= 5);
            right += isRight ? 1 : 0;
            store.recordAnswer({firstDay + day * 86'400'000 + record * 20'000, questionFile, record + 1, lines,
                                lines[question::English], isRight, isRight ? lines[question::English] : "?", 6.0});
        }
        store.recordDrillEnd(
            {firstDay + day * 86'400'000 + records * 20'000, questionFile, records, right, right * 100 / records});
    }
}

// The preview of the sample list, with two lines of the kind a list often
// holds that give no record among its first lines.
void saveImportPreview(const std::string& sampleList, const QString& out)
{
    std::string list = authoring::readWholeFile(sampleList);
    const size_t third = list.find('\n', list.find('\n') + 1) + 1;
    list.insert(third, "ありがとう。\tThank you.\nカフェに行こう。\tLet's go to the café.\n");
    ImportPreviewDialog dialog(authoring::importList(list, [] { return int32_t{3}; }),
                               QStringLiteral("sample-list.txt"));
    dialog.show();
    save(&dialog, out, QStringLiteral("import-preview"));
}

// The first page of the sample's worksheet, as printed, at 110 dots per inch.
void saveWorksheetPage(const std::string& questionFile, const QString& out)
{
    LineList file;
    file.loadFromFile(questionFile);
    const Worksheet worksheet(QStringLiteral("PLIVOR サンプル 基本文型"), authoring::readExercises(file).exercises);
    const double scale = 110.0 / 72;
    QImage page(qRound(Worksheet::kPageWidth * scale), qRound(Worksheet::kPageHeight * scale), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(scale, scale);
    worksheet.paintPage(painter, 0);
    painter.end();
    const QString path = out + QStringLiteral("/worksheet-page.png");
    page.save(path);
    std::cout << path.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The class's password file of the teacher's login stays in the run's folder too.
    char papers[] = "/tmp/plivor-screenshots-XXXXXX";
    if (!::mkdtemp(papers))
        return 2;
    ::setenv("PGPASSFILE", (std::string(papers) + "/pgpass").c_str(), 1);
    const std::unique_ptr<char, void (*)(char*)> removePapers(papers,
                                                              [](char* made) { std::filesystem::remove_all(made); });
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
    // The history lies in the copy's folder, never in the user's.
    const std::string historyFile = folder.file(".history/history.sqlite");
    recordAWeekOfDrills(historyFile, folder.file("sample.plv"));
    test.clock.milliseconds = 1'797'700'000'000; // the day after the week on record
    PlivorApp app(
        platform, PlivorApp::Start::AllWindows,
        {HistoryPlaces::inFolder(folder.file(".history")), PLIVOR_CHART_MODULE_PATH, PLIVOR_CLASS_MODULE_PATH});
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

    form.History1->performClick();
    save(app.history.window(), out, QStringLiteral("progress"));
    saveScreen(out, QStringLiteral("progress-on-screen"));
    // Put away, so that it does not stand over the editor in the menu's picture.
    app.history.window()->hide();

    saveImportPreview(folder.file("sample-list.txt"), out);
    saveWorksheetPage(folder.file("sample.plv"), out);

    // The sample list added through the editor's own command.
    test.dialogs.openAnswers.push_back(folder.file("sample-list.txt"));
    test.dialogs.dialogActions.push_back(
        [](QDialog& dialog) { dynamic_cast<ImportPreviewDialog&>(dialog).AddButton->click(); });
    test.random.draws.assign(200, 1); // the shuffles of the pieces
    editor.ImportListItem->action()->trigger();
    save(&editor, out, QStringLiteral("editor-imported"));
    saveOpenMenu(editor, editor.MaterialMenu, out, QStringLiteral("editor-menu"));

    form.Retention1->performClick();
    save(app.history.retentionDialog(), out, QStringLiteral("retention"));
    // Joining a class whose server does not answer: the window says why.
    form.JoinClass1->performClick();
    TJoinDialog& join = *app.classWindows.joinDialog();
    join.ServerBox->setText(QStringLiteral("127.0.0.1"));
    join.PortBox->setValue(1);
    join.DatabaseBox->setText(QStringLiteral("class3a"));
    join.NameBox->setText(QStringLiteral("s2024001"));
    join.PasswordBox->setText(QStringLiteral("abcd-efgh-jkmn"));
    join.JoinButton->click();
    save(&join, out, QStringLiteral("join-class"));
    join.close();

    saveClassWindows(app, folder.file("sample.plv"), out);
    return 0;
}
