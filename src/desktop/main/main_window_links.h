// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What the main window asks of the rest of the program: the other windows, the
// learning history's switch and the options remembered in the settings. The
// application object answers, building the other windows the first time one of
// them is needed.
class MainWindowLinks {
public:
    virtual ~MainWindowLinks() = default;

    virtual void showAboutBox() = 0;
    virtual void showResults() = 0;
    virtual void showEditor() = 0;
    virtual void showHistory() = 0;

    virtual bool historyRecording() const = 0;
    // Remembered for the next run; off also closes the history's window.
    virtual void setHistoryRecording(bool on) = 0;
    // 今日の復習 and 復習の設定, over the main window.
    virtual void startReview() = 0;
    virtual void askRetention() = 0;
    // The drill's 毎回並べ替える, remembered for the next run.
    virtual void setDealAfresh(bool on) = 0;

    // The class: クラスに参加…, クラスの問題, クラスの記録 and what the File menu
    // offers of them.
    struct ClassMenu {
        bool joined = false;
        bool teacher = false;
        // Answers not yet sent to the class.
        int64_t waiting = 0;
    };
    virtual ClassMenu classMenu() const = 0;
    virtual void showJoinClass() = 0;
    virtual void showClassFiles() = 0;
    virtual void showClassRecord() = 0;
    // クラスから抜ける, once the learner has agreed: stops sending and forgets
    // the connection. Throws a ToolkitError when something could not be
    // forgotten, after doing what it could.
    virtual void leaveClass() = 0;

    // The learner asks to end the program: false keeps it running (the editor
    // asked about its unsaved changes, and the author cancelled).
    virtual bool mayEnd() = 0;
    // The program ends: what the other windows hold is let go.
    virtual void ending() = 0;
};
