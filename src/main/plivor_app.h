// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/about_box.h"
#include "drill/drill.h"
#include "drill/results.h"
#include "editor/pliv_edit.h"
#include "main/form1.h"
#include "main/learning_history.h"
#include "main/platform_drill_devices.h"
#include "results/form2.h"

#include <memory>

// The application object: owns the drill and the results of the run, creates
// the four windows once, in their order, and hands each what it talks to.
// Tests create a fresh one per test.
class PlivorApp {
    Platform& platform_;
    PlatformDrillDevices devices_;

public:
    enum class Start {
        // All four windows at once.
        AllWindows,
        // Only the main window; the others come with createOtherWindows, or
        // the first time the main window needs one of them. The program
        // starts so, to show its main window sooner.
        MainWindowFirst,
    };

    // The history lies in the user's folders unless the setup says otherwise.
    explicit PlivorApp(Platform& platform, Start start = Start::AllWindows,
                       HistorySetup history = HistorySetup::forUser());
    ~PlivorApp();

    // The About box, the results window and the editor, in that order; does
    // nothing once they exist.
    void createOtherWindows();

    Results results;
    Drill drill{results, devices_};
    LearningHistory history;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TPlivEdit> PlivEdit;
};
