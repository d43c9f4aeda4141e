// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning_history.h"

#include "app/module_path.h"
#include "progress/percentage_chart.h"
#include "progress/progress_window.h"
#include "toolkit/display_text.h"
#include "toolkit/platform.h"
#include "toolkit/program_module.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace {

// Read by the constructor and written by setRecording; in the INI file it is the entry "recording"
// of the section "history".
const QString RecordingKey = QStringLiteral("history/recording");

} // namespace

// applicationDirPath needs the application object to exist. The module's path is kept as bytes in
// the file system's encoding.
HistorySetup HistorySetup::forUser()
{
    return {HistoryPlaces::forUser(),
            QFile::encodeName(modulePath(QCoreApplication::applicationDirPath(), QStringLiteral(PLIVOR_CHART_MODULE)))
                .toStdString()};
}

// Recording is on unless the settings file says otherwise. The clock callback holds a reference to
// platform, which must outlive the recorder.
LearningHistory::LearningHistory(Platform& platform, Drill& drill, HistorySetup setup)
    : platform_(platform), drill_(drill), setup_(std::move(setup)),
      access_(setup_.places.database, [this](const std::string& reason) { report(reason); }),
      recorder_(drill, access_, [&platform] { return platform.clock.millisecondsSinceEpoch(); })
{
    const QSettings settings(displayPath(setup_.places.settings), QSettings::IniFormat);
    recorder_.setRecording(settings.value(RecordingKey, true).toBool());
}

LearningHistory::~LearningHistory() = default;

// The window is only hidden, not destroyed, so showWindow can bring the same one back.
void LearningHistory::setRecording(bool on)
{
    recorder_.setRecording(on);
    if (!on && window_)
        window_->hide();
    QSettings settings(displayPath(setup_.places.settings), QSettings::IniFormat);
    settings.setValue(RecordingKey, on);
}

// The window is made on the first call and reused after that. Its chart factory holds a copy of
// the module's path and loads nothing until it is called.
void LearningHistory::showWindow()
{
    if (!window_) {
        const std::string module = setup_.chartModule;
        window_ = std::make_unique<TProgressWindow>(
            platform_, drill_, access_,
            [module] { return program_module::create<PercentageChart>(module, PercentageChart::EntryPoint); },
            [this] {
                // Tested when the window asks, not when it is made, since the callback may be
                // empty.
                if (showDrill_)
                    showDrill_();
            });
        // Done only on creation, so a later call does not centre the window again.
        window_->centreOnScreen();
    } else if (window_->isVisible()) {
        window_->refresh();
    }
    window_->showAndRaise();
}

void LearningHistory::report(const std::string& reason)
{
    const QString text = QStringLiteral("学習の記録を使えないため、記録をとらずに練習を続けます。\n\n%1\n\n"
                                        "この知らせを出さないようにするには、ファイル メニューの"
                                        "「学習の記録をとらない」を選んでください。")
                             .arg(QString::fromUtf8(reason));
    // Queued, so report returns at once and the box appears from the event loop of the thread of
    // messages_. With messages_ as context, a pending call is dropped once that object is gone.
    QMetaObject::invokeMethod(
        &messages_, [this, text] { platform_.errors.showError(text); }, Qt::QueuedConnection);
}
