// SPDX-License-Identifier: GPL-3.0-or-later
#include "plivor_app.h"

// Builds the main window and connects it with the history, each calling the other through
// callbacks. Members are made in the order of their declaration, so results reads dataFolder
// before historySetup is moved into history.
PlivorApp::PlivorApp(Platform& platform, Start start, HistorySetup historySetup)
    : platform_(platform), devices_(platform), results(historySetup.places.dataFolder),
      history(platform, drill, std::move(historySetup)), Form1(std::make_unique<TForm1>(platform, drill, history))
{
    history.setShowDrill([this] { Form1->showAndRaise(); });
    history.setOpenQuestionFile([this](const std::string& path) { Form1->openQuestionFile(path); });
    Form1->createOthersWhenNeeded([this] { createOtherWindows(); });
    if (start == Start::AllWindows)
        createOtherWindows();
}

PlivorApp::~PlivorApp() = default;

void PlivorApp::createOtherWindows()
{
    // Form2 stands for all three windows, which are made together.
    if (Form2)
        return;
    AboutBox = std::make_unique<TAboutBox>(platform_);
    Form2 = std::make_unique<TForm2>(platform_, results, drill);
    PlivEdit = std::make_unique<TPlivEdit>(platform_);
    Form1->attach(*AboutBox, *Form2, *PlivEdit);
}
