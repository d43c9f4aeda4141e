// SPDX-License-Identifier: GPL-3.0-or-later
#include "plivor_app.h"

#include "toolkit/display_text.h"

#include <QSettings>

namespace {

// Connects the drill, the history, the class and the windows, and passes each request of the main
// window to the part that carries it out. The About box, the results and the editor may not exist
// yet, so the methods showing them call createOtherWindows first. Settings changed here take
// effect in their part and are written to the settings file for the next run.
const QString DealAfreshKey = QStringLiteral("drill/dealAfresh");

// The class is remembered in the settings file, sends the history's outbox and
// keeps the files handed out in the data folder.
ClassPlaces classPlaces(const HistorySetup& setup)
{
    return {setup.places.settings, setup.places.database, setup.classModule, setup.places.dataFolder + "/class"};
}

} // namespace

// Initialisation follows the header's order: history needs the drill, classMembership needs the
// history's recorder, and Form1 comes last. The lambdas capture this and look up Form1 when
// called, since it doesn't exist yet when they are made.
PlivorApp::PlivorApp(Platform& platform, Start start, HistorySetup historySetup)
    : platform_(platform), devices_(platform), settingsFile_(historySetup.places.settings),
      results(historySetup.places.dataFolder), history(platform, drill, historySetup),
      classMembership(history.recorder(), classPlaces(historySetup),
                      [this] { history.showSending(classMembership.state()); }),
      classWindows(platform, classMembership, historySetup.chartModule,
                   {[this](const std::string& path) { drill.open(path); }, [this] { Form1->showAndRaise(); }}),
      Form1(std::make_unique<TForm1>(platform, drill, static_cast<MainWindowLinks&>(*this)))
{
    history.setShowDrill([this] { Form1->showAndRaise(); });
    const QSettings settings(displayPath(settingsFile_), QSettings::IniFormat);
    drill.setDealAfresh(settings.value(DealAfreshKey, false).toBool());
    if (start == Start::AllWindows)
        createOtherWindows();
}

PlivorApp::~PlivorApp() = default;

void PlivorApp::createOtherWindows()
{
    Form1->fillMenus();
    // Form2 stands for all three windows, as they are built together below.
    if (Form2)
        return;
    AboutBox = std::make_unique<TAboutBox>(platform_);
    Form2 = std::make_unique<TForm2>(platform_, results, drill);
    PlivEdit = std::make_unique<TPlivEdit>(platform_);
}

void PlivorApp::showAboutBox()
{
    createOtherWindows();
    AboutBox->showAndRaise();
}

void PlivorApp::showResults()
{
    createOtherWindows();
    Form2->showAndRaise();
}

void PlivorApp::showEditor()
{
    createOtherWindows();
    PlivEdit->showAndRaise();
}

void PlivorApp::showHistory()
{
    history.showWindow();
}

bool PlivorApp::historyRecording() const
{
    return history.recording();
}

void PlivorApp::setHistoryRecording(bool on)
{
    history.setRecording(on);
}

void PlivorApp::startReview()
{
    // The main window becomes the parent of the message shown when nothing is due.
    history.startReview(Form1.get());
}

void PlivorApp::askRetention()
{
    history.askRetention(Form1.get());
}

void PlivorApp::setDealAfresh(bool on)
{
    // The running drill follows at once; the file only matters to the next start, where a missing
    // entry counts as off.
    drill.setDealAfresh(on);
    QSettings settings(displayPath(settingsFile_), QSettings::IniFormat);
    settings.setValue(DealAfreshKey, on);
}

MainWindowLinks::ClassMenu PlivorApp::classMenu() const
{
    const std::optional<SendingState> state = classMembership.state();
    // The waiting count comes from the sending state: 3 answers waiting give 3, and no state gives
    // 0.
    return {classMembership.connection().has_value(), classMembership.teacher(), state ? state->waiting : 0};
}

void PlivorApp::showJoinClass()
{
    classWindows.showJoinDialog();
}

void PlivorApp::showClassFiles()
{
    classWindows.showClassFiles();
}

void PlivorApp::showClassRecord()
{
    classWindows.showClassRecord();
}

void PlivorApp::leaveClass()
{
    classMembership.leave();
}

bool PlivorApp::mayEnd()
{
    // An editor never built holds nothing to ask about.
    return !PlivEdit || PlivEdit->canClose();
}

void PlivorApp::ending()
{
    // Asked first because the program can end before the editor was ever built.
    if (PlivEdit)
        PlivEdit->editing().releaseLines();
}
