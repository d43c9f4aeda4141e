// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/history_access.h"
#include "history/history_places.h"
#include "history/history_recorder.h"
#include "history/sending_state.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Drill;
class QWidget;
class RetentionDialog;
class TProgressWindow;
struct Platform;

// Where the history lies and where the chart and class modules are found.
struct HistorySetup {
    HistoryPlaces places;
    std::string chartModule;
    // Empty for a program that never joins a class.
    std::string classModule = {};

    // The user's data and settings folders, the chart module of this program.
    static HistorySetup forUser();
};

// The learning history of the program: the recorder that writes the drill's
// answers, the switch that turns it off and the desired retention of the
// reviews (both remembered in the settings file), today's review, the
// progress window and the retention dialog (built the first time they are
// shown) and the one message a history that cannot be used gives.
class LearningHistory {
public:
    LearningHistory(Platform& platform, Drill& drill, HistorySetup setup);
    ~LearningHistory();

    bool recording() const { return recorder_.recording(); }
    // Remembered for the next run; off also closes the progress window.
    void setRecording(bool on);

    // What brings the drill's window forward after the progress window set up a drill.
    void setShowDrill(std::function<void()> showDrill) { showDrill_ = std::move(showDrill); }
    void showWindow();
    // The progress window; null until first shown.
    TProgressWindow* window() const { return window_.get(); }

    // 今日の復習: opens in the drill the records due now, across every question
    // file, the most overdue first (the question-count limit then takes the
    // first of them, as it does in a file); with none due, tells the user when
    // the next one is.
    void startReview(QWidget* parent);

    double retention() const { return retention_; }
    // Kept within the range offered and remembered; the due days follow it.
    void setRetention(double retention);
    // The retention dialog, over the parent window.
    void askRetention(QWidget* parent);
    // The retention dialog; null until first asked.
    RetentionDialog* retentionDialog() const;
    // The recorder, which the class asks to queue the answers for its server.
    HistoryRecorder& recorder() { return recorder_; }
    // The class's sending as the progress window's Sending line shows it, now
    // and once the window is built; nothing while not in a class.
    void showSending(const std::optional<SendingState>& state);

private:
    void report(const std::string& reason);

    Platform& platform_;
    Drill& drill_;
    HistorySetup setup_;
    HistoryAccess access_;
    HistoryRecorder recorder_;
    double retention_;
    std::function<void()> showDrill_;
    std::unique_ptr<TProgressWindow> window_;
    // Owned by the window it was asked over.
    QPointer<RetentionDialog> retentionDialog_;
    std::optional<SendingState> sending_;
    // Messages are shown once the operation that failed has ended; dropped
    // when the program ends first.
    QObject messages_;
};
