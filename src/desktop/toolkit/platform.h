// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// The seams between the windows and the platform. The program runs with the
// real implementations; tests script them ("the dialog returns this path",
// "the generator draws 3, 7, 0").

struct FileDialogRequest {
    QString filter; // "description|pattern|description|pattern"
    QString defaultSuffix; // added to a typed name without one; empty for none
    QString fileName; // proposed name
    bool confirmOverwrite = false;
};

enum class UnsavedChoice { Save, Discard, Cancel };

// A long piece of work shown as it goes, with a button to stop it.
class Progress {
public:
    virtual ~Progress() = default;
    // So many of the steps are done.
    virtual void setDone(int steps) = 0;
    // The user asked to stop.
    virtual bool cancelled() = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen path in the file system's encoding, or nothing when cancelled.
    // A confirmed dialog leaves the working directory at the chosen file's folder.
    virtual std::optional<std::string> openFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // Asks whether changes that were never saved are to be saved first.
    virtual UnsavedChoice askToSaveChanges(QWidget* parent, const QString& question) = 0;
    // Asks whether text typed into a record's boxes is to go into the file:
    // the first button, named by what it does (変更, 追加), stores it (Save),
    // 破棄 drops it (Discard), キャンセル goes back to the boxes (Cancel).
    virtual UnsavedChoice askToStoreTypedText(QWidget* parent, const QString& question,
                                              const QString& storeCaption) = 0;
    // Asks whether an existing file is to be replaced; true for yes.
    virtual bool askToReplaceFile(QWidget* parent, const QString& question) = 0;
    // Tells the user something, with one OK button.
    virtual void inform(QWidget* parent, const QString& text) = 0;
    // Asks whether something is to be deleted; true for yes, no is the default.
    virtual bool askToDelete(QWidget* parent, const QString& question) = 0;
    // Shows the progress of a piece of work of so many steps until the
    // returned object goes.
    virtual std::unique_ptr<Progress> showProgress(QWidget* parent, const QString& label, int steps) = 0;
    // Runs a dialog the window has built, modal, until it is closed; true
    // when it was accepted.
    virtual bool runDialog(QDialog& dialog) = 0;
    // The print dialog for a document of that name and so many pages: the
    // printer chosen, set up as chosen (pages, copies), to paint the pages
    // on; nothing when cancelled.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& documentName,
                                                             int pageCount) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a cue and returns only when it has ended; never reports a failure.
    virtual void playCue(const std::string& fileName) = 0;
    // Opens a voice file, closing (and so stopping) one still open. Throws a
    // ToolkitError with the sound system's text when it cannot be opened.
    virtual void openVoice(const std::string& path) = 0;
    // Starts the opened voice and returns at once; never reports a failure.
    virtual void playVoice() = 0;
    virtual void closeVoice() = 0;
};

enum class SpeechAccent { American, British };

struct SpeechStyle {
    SpeechAccent accent = SpeechAccent::American;
    int wordsPerMinute = 150;
};

// Speech synthesis: a line of English made into a voice file.
class Speech {
public:
    virtual ~Speech() = default;
    // Speaks the line (UTF-8) and saves it at the path, in the format the
    // path's extension names (Ogg Vorbis for ".ogg"). The file appears only
    // once it is complete; on failure nothing on disk has changed. Throws a
    // ToolkitError saying why (no English voice data, a folder that cannot be
    // written). May be called from a worker thread, one call at a time.
    virtual void saveVoice(const std::string& englishUtf8, const SpeechStyle& style, const std::string& path) = 0;
    // Why a voice file cannot be played (missing, not decodable), or nothing.
    virtual std::optional<std::string> voiceFault(const std::string& path) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Asks the desktop to open a link; the result is ignored.
    virtual void open(const std::string& target) = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents(QWidget* owner, const std::string& helpFile) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The system's short date and long time formats, as code page 932 bytes.
    virtual std::string shortDate() = 0;
    virtual std::string longTime() = 0;
    virtual int64_t millisecondsSinceEpoch() = 0;
};

// The program's one pseudo-random generator: non-negative integers below 2^31.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(uint32_t seed) = 0;
    virtual int32_t next() = 0;
};

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    // The error box: error icon, caption "plivor23", the text, one OK button.
    virtual void showError(const QString& text) = 0;
};

struct Platform {
    Dialogs& dialogs;
    Sound& sound;
    Speech& speech;
    Shell& shell;
    HelpViewer& help;
    Clock& clock;
    RandomSource& random;
    ErrorSink& errors;
};
