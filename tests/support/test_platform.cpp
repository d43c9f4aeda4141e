// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_platform.h"

#include "data/program_error.h"
#include "support/scripted_draw.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>

namespace {

// Plays the part of the user and the system in tests. A call to a scripted dialog is noted in a
// list of requests and in the shared log before its answer is taken from the front of a queue; an
// empty queue gives the cancelling answer passed in. The recording classes note what they were
// told, and a voice can be made to fail. The free functions at the end send keys and presses
// straight to widgets, without waiting for an event loop.
template <typename T>
T takeAnswer(std::deque<T>& answers, T cancelled)
{
    if (answers.empty())
        return cancelled;
    T answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

std::optional<std::string> ScriptedDialogs::openFile(QWidget*, const FileDialogRequest& request)
{
    openRequests.push_back(request);
    log_.add("open-dialog");
    return takeAnswer(openAnswers, std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::saveFile(QWidget*, const FileDialogRequest& request)
{
    saveRequests.push_back(request);
    log_.add("save-dialog");
    return takeAnswer(saveAnswers, std::optional<std::string>());
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QFont& initial)
{
    fontRequests.push_back(initial);
    log_.add("font-dialog");
    return takeAnswer(fontAnswers, std::optional<QFont>());
}

UnsavedChoice ScriptedDialogs::askToSaveChanges(QWidget*, const QString& question)
{
    unsavedQuestions << question;
    log_.add("unsaved-question");
    return takeAnswer(unsavedAnswers, UnsavedChoice::Cancel);
}

UnsavedChoice ScriptedDialogs::askToStoreTypedText(QWidget* parent, const QString& question,
                                                   const QString& storeCaption)
{
    // Only the caption is kept here; the answer comes from unsavedAnswers and the log shows
    // "unsaved-question", so both kinds of question share one queue in the order asked.
    storeCaptions << storeCaption;
    return askToSaveChanges(parent, question);
}

bool ScriptedDialogs::askToReplaceFile(QWidget*, const QString& question)
{
    replaceQuestions << question;
    log_.add("replace-question");
    return takeAnswer(replaceAnswers, false);
}

bool ScriptedDialogs::askToDelete(QWidget*, const QString& question)
{
    deleteQuestions << question;
    log_.add("delete-question");
    return takeAnswer(deleteAnswers, false);
}

void ScriptedDialogs::inform(QWidget*, const QString& text)
{
    messages << text;
    log_.add("message");
}

namespace {

class ScriptedProgress : public Progress {
public:
    ScriptedProgress(std::vector<int>& steps, std::optional<int> cancelAfter) : steps_(steps), cancelAfter_(cancelAfter)
    {
    }
    void setDone(int steps) override { steps_.push_back(steps); }
    // Looks at the last count reported, so nothing is cancelled before the first setDone. With
    // cancelAfter_ at 3, setDone(2) leaves this false and setDone(3) makes it true.
    bool cancelled() override { return cancelAfter_ && !steps_.empty() && steps_.back() >= *cancelAfter_; }

private:
    // The list belongs to the ScriptedDialogs, so the counts can still be read after the progress
    // is destroyed, but the dialogs must outlive it.
    std::vector<int>& steps_;
    std::optional<int> cancelAfter_;
};

} // namespace

std::unique_ptr<Progress> ScriptedDialogs::showProgress(QWidget*, const QString& label, int)
{
    progressLabels << label;
    log_.add("progress");
    return std::make_unique<ScriptedProgress>(progressSteps, cancelAfterSteps);
}

bool ScriptedDialogs::runDialog(QDialog& dialog)
{
    dialogTitles << dialog.windowTitle();
    log_.add("dialog:" + dialog.windowTitle().toStdString());
    // A dialog run before may still hold Accepted; without this reset, an action that merely hides
    // the dialog would pass on that old result.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (!dialogActions.empty()) {
        // The action is copied and taken off the queue before it runs, so a dialog opened from
        // within it gets the next action, not the same one.
        const std::function<void(QDialog&)> action = dialogActions.front();
        dialogActions.pop_front();
        action(dialog);
    }
    // Accepting or rejecting hides a dialog, so one that is still visible was left unanswered.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result() == QDialog::Accepted;
}

std::unique_ptr<QPagedPaintDevice> ScriptedDialogs::choosePrinter(QWidget*, const QString& documentName, int pageCount)
{
    printPageCounts.push_back(pageCount);
    log_.add("print-dialog");
    const std::optional<std::string> pdf = takeAnswer(printAnswers, std::optional<std::string>());
    // An empty queue and a scripted empty answer both end here, as a print dialog that was
    // cancelled.
    if (!pdf)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    // The format is set outright, so the output is a PDF even when the path does not end in .pdf.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(*pdf));
    return printer;
}

void RecordingSound::playCue(const std::string& fileName)
{
    cues.push_back(fileName);
    log_.add("cue:" + fileName);
}

void RecordingSound::openVoice(const std::string& path)
{
    // The attempt is logged before the failure is thrown, while openedVoices gets only the voices
    // that did open.
    log_.add("voice-open:" + path);
    if (voiceOpenError)
        throw ToolkitError(*voiceOpenError);
    openedVoices.push_back(path);
}

void RecordingSound::playVoice()
{
    ++voicePlays;
    log_.add("voice-play");
}

void RecordingSound::closeVoice()
{
    log_.add("voice-close");
}

void RecordingShell::open(const std::string& target)
{
    opened.push_back(target);
    log_.add("shell:" + target);
}

void RecordingHelp::showContents(QWidget*, const std::string& helpFile)
{
    shown.push_back(helpFile);
    log_.add("help:" + helpFile);
}

int32_t ScriptedRandom::next()
{
    return takeScriptedDraw(draws);
}

void RecordingErrors::showError(const QString& text)
{
    texts << text;
    log_.add("error:" + text.toStdString());
}

std::string voiceOpenFailure(Sound& sound, const std::string& path)
{
    // Only a ToolkitError becomes text; another exception passes through to the test.
    try {
        sound.openVoice(path);
    } catch (const ToolkitError& error) {
        return error.what();
    }
    return "(opened)";
}

void typeText(QWidget* widget, const QString& text)
{
    // The key code is unknown on purpose: text boxes insert the text the event carries, so no key
    // needs to exist for it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

QWidget* focusAfterKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    // The window is made active first, since a widget in an inactive window does not get the
    // keyboard focus.
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
    return widget->window()->focusWidget();
}

void pressAccessibly(QWidget* button)
{
    // The widget must have an accessible interface that offers actions, as buttons do.
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
}
