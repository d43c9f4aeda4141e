// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

class ClassMembership;
class TClassFilesDialog;
class TClassRecordWindow;
class TJoinDialog;
struct Platform;

// The class's windows over the learner's ClassMembership, each built the
// first time it is shown: クラスに参加, クラスの問題 and クラスの記録.
class ClassWindows {
public:
    struct Links {
        // Opens a question file as OPEN does (a file the teacher handed out).
        std::function<void(const std::string& path)> openQuestionFile;
        // Brings the drill's window forward.
        std::function<void()> showDrill;
    };

    // The teacher's window draws its chart with the chart module at chartModule.
    ClassWindows(Platform& platform, ClassMembership& membership, std::string chartModule, Links links);
    ~ClassWindows();
    ClassWindows(const ClassWindows&) = delete;
    ClassWindows& operator=(const ClassWindows&) = delete;

    // "クラスに参加".
    void showJoinDialog();
    TJoinDialog* joinDialog() const { return joinDialog_.get(); }
    // "クラスの問題": the files the teacher handed out, read afresh.
    void showClassFiles();
    TClassFilesDialog* classFilesDialog() const { return classFiles_.get(); }
    // "クラスの記録": the teacher's window, read afresh.
    void showClassRecord();
    TClassRecordWindow* classRecordWindow() const { return classRecord_.get(); }

private:
    // Opens the handed-out file once the class module has copied it; why not in words.
    std::string openHandedOut(const std::string& copied);

    Platform& platform_;
    ClassMembership& membership_;
    const std::string chartModule_;
    const Links links_;
    std::unique_ptr<TJoinDialog> joinDialog_;
    std::unique_ptr<TClassFilesDialog> classFiles_;
    std::unique_ptr<TClassRecordWindow> classRecord_;
};
