// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <random>

// The real seams: Qt's own dialogs, the desktop, the system clock, the error box.

class QtDialogs : public Dialogs {
public:
    // A file dialog begins in the working folder; a save dialog begins in
    // learnerFolder instead when the working folder cannot be written (the
    // installed samples, say). The print dialog comes from printModule,
    // loaded the first time something is printed.
    explicit QtDialogs(QString learnerFolder = QString(), std::string printModule = {});
    std::optional<std::string> openFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    UnsavedChoice askToSaveChanges(QWidget* parent, const QString& question) override;
    UnsavedChoice askToStoreTypedText(QWidget* parent, const QString& question, const QString& storeCaption) override;
    bool askToReplaceFile(QWidget* parent, const QString& question) override;
    void inform(QWidget* parent, const QString& text) override;
    bool askToDelete(QWidget* parent, const QString& question) override;
    std::unique_ptr<Progress> showProgress(QWidget* parent, const QString& label, int steps) override;
    bool runDialog(QDialog& dialog) override;
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& documentName,
                                                     int pageCount) override;

private:
    QString learnerFolder_;
    std::string printModule_;
};

class DesktopShell : public Shell {
public:
    void open(const std::string& target) override;
};

class SystemClock : public Clock {
public:
    std::string shortDate() override;
    std::string longTime() override;
    int64_t millisecondsSinceEpoch() override;
};

class StandardRandom : public RandomSource {
public:
    void seed(uint32_t seed) override { engine_.seed(seed); }
    int32_t next() override { return static_cast<int32_t>(engine_() >> 1); }

private:
    std::mt19937 engine_;
};

class ErrorBox : public ErrorSink {
public:
    void showError(const QString& text) override;
};

// Converts a "description|pattern|..." filter into Qt's form.
QString qtFilter(const QString& filter);

// Takes a file the learner has chosen (in a file dialog or on the command
// line): from now on relative names (voice files, "dame.txt") resolve beside
// it. Returns its absolute path in the file system's encoding.
std::string acceptChosenFile(const QString& chosen);
