// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "temp_folder.h"
#include "toolkit/module_speech.h"
#include "toolkit/platform.h"

#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Seams that tests script and inspect. Everything that crosses a seam is also
// written, in order, to one shared event list, so tests can check the order of
// sounds, dialogs and errors.
struct EventLog {
    std::vector<std::string> events;
    void add(std::string event) { events.push_back(std::move(event)); }
};

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(EventLog& log) : log_(log) {}
    std::optional<std::string> openFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    UnsavedChoice askToSaveChanges(QWidget* parent, const QString& question) override;
    // Asked, answered and logged as the question about unsaved changes; the
    // caption of its first button goes to storeCaptions.
    UnsavedChoice askToStoreTypedText(QWidget* parent, const QString& question, const QString& storeCaption) override;
    bool askToReplaceFile(QWidget* parent, const QString& question) override;
    void inform(QWidget* parent, const QString& text) override;
    bool askToDelete(QWidget* parent, const QString& question) override;
    std::unique_ptr<Progress> showProgress(QWidget* parent, const QString& label, int steps) override;
    // Shows the dialog and lets the next of dialogActions act on it as the
    // user would (tick a box, click a button); a dialog still open afterwards
    // is closed as by its close button, which rejects it.
    bool runDialog(QDialog& dialog) override;
    // The next of printAnswers: a path makes the chosen printer print into
    // that PDF file.
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& documentName,
                                                     int pageCount) override;

    // Answers given in order; a dialog with no answer left is cancelled.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<UnsavedChoice> unsavedAnswers;
    std::deque<bool> replaceAnswers; // none left: "no"
    std::deque<bool> deleteAnswers; // none left: "no"
    // A progress reports the cancel button pressed once so many steps are done.
    std::optional<int> cancelAfterSteps;
    std::deque<std::function<void(QDialog&)>> dialogActions;
    std::deque<std::optional<std::string>> printAnswers;

    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<QFont> fontRequests;
    QStringList unsavedQuestions;
    QStringList storeCaptions; // of the questions about typed text
    QStringList replaceQuestions;
    QStringList messages; // every inform, in order
    QStringList deleteQuestions;
    QStringList progressLabels;
    std::vector<int> progressSteps; // every setDone, in order
    QStringList dialogTitles; // of the dialogs run
    std::vector<int> printPageCounts;

private:
    EventLog& log_;
};

class RecordingSound : public Sound {
public:
    explicit RecordingSound(EventLog& log) : log_(log) {}
    void playCue(const std::string& fileName) override;
    void openVoice(const std::string& path) override;
    void playVoice() override;
    void closeVoice() override;

    std::vector<std::string> cues;
    std::vector<std::string> openedVoices;
    int voicePlays = 0;
    // When set, opening a voice fails with this text.
    std::optional<std::string> voiceOpenError;

private:
    EventLog& log_;
};

class RecordingShell : public Shell {
public:
    explicit RecordingShell(EventLog& log) : log_(log) {}
    void open(const std::string& target) override;
    std::vector<std::string> opened;

private:
    EventLog& log_;
};

class RecordingHelp : public HelpViewer {
public:
    explicit RecordingHelp(EventLog& log) : log_(log) {}
    void showContents(QWidget* owner, const std::string& helpFile) override;
    std::vector<std::string> shown;

private:
    EventLog& log_;
};

class FixedClock : public Clock {
public:
    std::string shortDate() override { return date; }
    std::string longTime() override { return time; }
    int64_t millisecondsSinceEpoch() override { return milliseconds; }
    std::string date = "2026/12/15";
    std::string time = "13:14:15";
    int64_t milliseconds = 1'800'000'000'000;
};

class ScriptedRandom : public RandomSource {
public:
    void seed(uint32_t seed) override { seeds.push_back(seed); }
    int32_t next() override;
    std::deque<int32_t> draws; // a draw with none left fails the test and gives 0
    std::vector<uint32_t> seeds;
};

class RecordingErrors : public ErrorSink {
public:
    explicit RecordingErrors(EventLog& log) : log_(log) {}
    void showError(const QString& text) override;
    QStringList texts;

private:
    EventLog& log_;
};

struct TestPlatform {
    EventLog log;
    ScriptedDialogs dialogs{log};
    RecordingSound sound{log};
    ModuleSpeech speech{PLIVOR_SPEECH_MODULE_PATH};
    RecordingShell shell{log};
    RecordingHelp help{log};
    FixedClock clock;
    ScriptedRandom random;
    RecordingErrors errors{log};
    Platform platform{dialogs, sound, speech, shell, help, clock, random, errors};
};

// What opening the voice reports, or "(opened)".
std::string voiceOpenFailure(Sound& sound, const std::string& path);

class QWidget;
// Types text into a widget as key presses carrying that text (any script).
void typeText(QWidget* widget, const QString& text);
// Gives the widget the focus in its window, made the active one, and presses
// the key there as the user does; returns the widget with the focus then.
QWidget* focusAfterKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses a button through its accessible Press action, as a screen reader or
// an automation tool does, then lets run what the press queued, as the
// accessibility bridge does before it hands over the tool's next request.
void pressAccessibly(QWidget* button);
