// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/help_window.h"
#include "toolkit/module_speech.h"
#include "toolkit/platform.h"

#include "toolkit/qt_platform.h"
#include <QPagedPaintDevice>

#include <deque>
#include <string>

// The seams for driving the real windows in a benchmark: the real clock,
// generator, shell, help and speech, but no sound at all, open dialogs that return the
// paths queued for them, and errors counted instead of shown in a box.

class NoSound : public Sound {
public:
    void playCue(const std::string&) override {}
    void openVoice(const std::string&) override {}
    void playVoice() override {}
    void closeVoice() override {}
};

class QueuedDialogs : public Dialogs {
public:
    // Each open dialog takes the next path and, as a confirmed dialog does,
    // makes its folder the working directory; with none left it is cancelled.
    std::deque<std::string> openPaths;

    std::optional<std::string> openFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    UnsavedChoice askToSaveChanges(QWidget*, const QString&) override { return UnsavedChoice::Discard; }
    UnsavedChoice askToStoreTypedText(QWidget*, const QString&, const QString&) override
    {
        return UnsavedChoice::Discard;
    }
    bool askToReplaceFile(QWidget*, const QString&) override { return true; }
    void inform(QWidget*, const QString&) override {}
    bool askToDelete(QWidget*, const QString&) override { return true; }
    std::unique_ptr<Progress> showProgress(QWidget*, const QString&, int) override;
    bool runDialog(QDialog&) override { return false; }
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget*, const QString&, int) override { return nullptr; }
};

// Work shown as going on, never cancelled.
class SilentProgress : public Progress {
public:
    void setDone(int) override {}
    bool cancelled() override { return false; }
};

// A benchmark that met an error box has timed the wrong path: the errors are
// printed and counted so that it can fail.
class CountingErrors : public ErrorSink {
public:
    void showError(const QString& text) override;
    int count = 0;
};

struct BenchPlatform {
    QueuedDialogs dialogs;
    NoSound sound;
    ModuleSpeech speech{PLIVOR_SPEECH_MODULE_PATH};
    DesktopShell shell;
    HelpWindow help;
    SystemClock clock;
    StandardRandom random;
    CountingErrors errors;
    Platform platform{dialogs, sound, speech, shell, help, clock, random, errors};
};
