// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning_history.h"

#include "classroom/class_files_dialog.h"
#include "classroom/class_record_window.h"
#include "classroom/join_dialog.h"
#include "data/program_error.h"
#include "main/module_path.h"
#include "progress/percentage_chart.h"
#include "progress/progress_window.h"
#include "toolkit/display_text.h"
#include "toolkit/platform.h"
#include "toolkit/program_module.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace {

// Ties one user's learning history together: the drill's answers go through the recorder into the
// history database, while the class connection sends them on. The windows that show all this are
// built the first time they are asked for and kept afterwards, so later calls only refresh or
// raise them. The recording switch is read from the settings file at the start and written back on
// change. Trouble with the database reaches the learner as a message, and the drill goes on.
const QString RecordingKey = QStringLiteral("history/recording");

} // namespace

HistorySetup HistorySetup::forUser()
{
    // Module names become full paths in the file system's own encoding, since the loader works on
    // bytes and not on QString.
    const auto module = [](const char* name) {
        return QFile::encodeName(modulePath(QCoreApplication::applicationDirPath(), QString::fromLatin1(name)))
            .toStdString();
    };
    return {HistoryPlaces::forUser(), module(PLIVOR_CHART_MODULE), module(PLIVOR_CLASS_MODULE)};
}

LearningHistory::LearningHistory(Platform& platform, Drill& drill, HistorySetup setup)
    : platform_(platform), drill_(drill), setup_(std::move(setup)),
      access_(setup_.places.database, [this](const std::string& reason) { report(reason); }),
      recorder_(drill, access_, [&platform] { return platform.clock.millisecondsSinceEpoch(); }),
      class_(recorder_,
             {setup_.places.settings, setup_.places.database, setup_.classModule, setup_.places.dataFolder + "/class"},
             [this] {
                 if (window_)
                     window_->showSending(class_.state());
             })
{
    const QSettings settings(displayPath(setup_.places.settings), QSettings::IniFormat);
    // With no stored value, as on the first start, recording is on.
    recorder_.setRecording(settings.value(RecordingKey, true).toBool());
}

LearningHistory::~LearningHistory() = default;

void LearningHistory::setRecording(bool on)
{
    recorder_.setRecording(on);
    // The window is only hidden, not destroyed, so turning recording on again can show the same
    // one.
    if (!on && window_)
        window_->hide();
    QSettings settings(displayPath(setup_.places.settings), QSettings::IniFormat);
    settings.setValue(RecordingKey, on);
}

void LearningHistory::showWindow()
{
    // The first call builds the window. A hidden one needs no refresh here, because being shown
    // makes it read the history itself; only one already on the screen must be told.
    if (!window_) {
        const std::string module = setup_.chartModule;
        window_ = std::make_unique<TProgressWindow>(
            platform_, drill_, access_,
            [module] { return program_module::create<PercentageChart>(module, PercentageChart::EntryPoint); },
            [this] {
                if (showDrill_)
                    showDrill_();
            });
        window_->centreOnScreen();
        // The class's callback reaches only a window that exists, so a new one is given the
        // current state by hand.
        window_->showSending(class_.state());
    } else if (window_->isVisible()) {
        window_->refresh();
    }
    window_->showAndRaise();
}

void LearningHistory::showJoinDialog()
{
    if (!joinDialog_) {
        joinDialog_ = std::make_unique<TJoinDialog>(
            platform_, [this](const ClassConnection& connection, const std::string& password) {
                return class_.join(connection, password);
            });
        joinDialog_->centreOnScreen();
    }
    joinDialog_->showForJoining();
}

void LearningHistory::showClassFiles()
{
    if (!classFiles_) {
        classFiles_ = std::make_unique<TClassFilesDialog>(
            platform_, [this] { return class_.publishedFiles(); },
            [this](const PublishedFile& file) -> std::string {
                // The returned string is the dialog's answer: empty when the file was opened,
                // otherwise the words to show the learner.
                const ClassAnswer<std::string> copy = class_.fetchPublished(file);
                if (!copy.value)
                    return copy.words;
                try {
                    if (openQuestionFile_)
                        openQuestionFile_(*copy.value);
                } catch (const ToolkitError& failure) {
                    // A file that was fetched but cannot be opened is reported in the dialog too,
                    // and the drill's window is then not brought forward.
                    return failure.what();
                }
                if (showDrill_)
                    showDrill_();
                return {};
            });
        classFiles_->centreOnScreen();
    }
    classFiles_->showFiles();
}

void LearningHistory::showClassRecord()
{
    if (!classRecord_) {
        const std::string module = setup_.chartModule;
        classRecord_ = std::make_unique<TClassRecordWindow>(
            platform_, [this] { return class_.classRecord(); },
            [this](const std::string& file) { return class_.mostMissed(file); },
            [module] { return program_module::create<PercentageChart>(module, PercentageChart::EntryPoint); });
        classRecord_->centreOnScreen();
    }
    // Refreshed before it is raised, on the first call as on later ones.
    classRecord_->refresh();
    classRecord_->showAndRaise();
}

void LearningHistory::report(const std::string& reason)
{
    const QString text = QStringLiteral("学習の記録を使えないため、記録をとらずに練習を続けます。\n\n%1\n\n"
                                        "この知らせを出さないようにするには、ファイル メニューの"
                                        "「学習の記録をとらない」を選んでください。")
                             .arg(QString::fromUtf8(reason));
    // Queued, so the box opens from the event loop and not in the middle of the database call that
    // failed. With messages_ as the context, a message still waiting is dropped once that object
    // is gone.
    QMetaObject::invokeMethod(
        &messages_, [this, text] { platform_.errors.showError(text); }, Qt::QueuedConnection);
}
