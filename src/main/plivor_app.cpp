// SPDX-License-Identifier: GPL-3.0-or-later
#include "plivor_app.h"

PlivorApp::PlivorApp(Platform& platform, Start start, HistorySetup historySetup)
    : platform_(platform), devices_(platform), results(historySetup.places.dataFolder),
      history(platform, drill, std::move(historySetup)), Form1(std::make_unique<TForm1>(platform, drill, history))
{
    history.setShowDrill([this] { Form1->showAndRaise(); });
    Form1->createOthersWhenNeeded([this] { createOtherWindows(); });
    if (start == Start::AllWindows)
        createOtherWindows();
}

PlivorApp::~PlivorApp() = default;

void PlivorApp::createOtherWindows()
{
    if (Form2)
        return;
    AboutBox = std::make_unique<TAboutBox>(platform_);
    Form2 = std::make_unique<TForm2>(platform_, results, drill);
    PlivEdit = std::make_unique<TPlivEdit>(platform_);
    Form1->attach(*AboutBox, *Form2, *PlivEdit);
}
