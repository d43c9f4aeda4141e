// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/about_box.h"
#include "app/class_membership.h"
#include "app/class_windows.h"
#include "app/learning_history.h"
#include "app/platform_drill_devices.h"
#include "drill/drill.h"
#include "drill/results.h"
#include "editor/pliv_edit.h"
#include "main/form1.h"
#include "main/main_window_links.h"
#include "results/form2.h"

#include <memory>
#include <string>

// The application object: owns the drill and the results of the run, the
// learning history, the class and their windows, creates the four windows once,
// in their order, and links the main window to the others (which never include
// one another). Tests create a fresh one per test.
class PlivorApp : private MainWindowLinks {
    Platform& platform_;
    PlatformDrillDevices devices_;
    // The settings file, which also holds the history's switch.
    std::string settingsFile_;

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
    ~PlivorApp() override;

    // The items of the main window's menus, then the About box, the results
    // window and the editor, in that order; does nothing once they exist.
    void createOtherWindows();

    Results results;
    Drill drill{results, devices_};
    LearningHistory history;
    // The class the learner's answers are also sent to, and its windows.
    ClassMembership classMembership;
    ClassWindows classWindows;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TPlivEdit> PlivEdit;

private:
    // MainWindowLinks
    void showAboutBox() override;
    void showResults() override;
    void showEditor() override;
    void showHistory() override;
    bool historyRecording() const override;
    void setHistoryRecording(bool on) override;
    void startReview() override;
    void askRetention() override;
    void setDealAfresh(bool on) override;
    ClassMenu classMenu() const override;
    void showJoinClass() override;
    void showClassFiles() override;
    void showClassRecord() override;
    void leaveClass() override;
    bool mayEnd() override;
    void ending() override;
};
