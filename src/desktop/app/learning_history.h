// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/class_membership.h"
#include "history/history_access.h"
#include "history/history_places.h"
#include "history/history_recorder.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

class Drill;
class QWidget;
class RetentionDialog;
class TClassFilesDialog;
class TClassRecordWindow;
class TJoinDialog;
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
    // The class the learner's answers are also sent to.
    ClassMembership& classMembership() { return class_; }
    const ClassMembership& classMembership() const { return class_; }
    // "クラスに参加", built the first time it is shown.
    void showJoinDialog();
    TJoinDialog* joinDialog() const { return joinDialog_.get(); }
    // What opens a question file as OPEN does (a file the teacher handed out).
    void setOpenQuestionFile(std::function<void(const std::string& path)> open) { openQuestionFile_ = std::move(open); }
    // "クラスの問題": the files the teacher handed out, read afresh.
    void showClassFiles();
    TClassFilesDialog* classFilesDialog() const { return classFiles_.get(); }
    // "クラスの記録": the teacher's window, read afresh.
    void showClassRecord();
    TClassRecordWindow* classRecordWindow() const { return classRecord_.get(); }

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
    std::function<void(const std::string&)> openQuestionFile_;
    std::unique_ptr<TJoinDialog> joinDialog_;
    std::unique_ptr<TClassFilesDialog> classFiles_;
    std::unique_ptr<TClassRecordWindow> classRecord_;
    ClassMembership class_;
    // Messages are shown once the operation that failed has ended; dropped
    // when the program ends first.
    QObject messages_;
};
