// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning_history.h"

#include "app/module_path.h"
#include "history/review_days.h"
#include "history/review_drill.h"
#include "progress/progress_window.h"
#include "progress/retention_dialog.h"
#include "toolkit/chart_area.h"
#include "toolkit/display_text.h"
#include "toolkit/due_chart.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/platform.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <cmath>

namespace {

// Joins recording, reviews and their desired retention around one history database, with the
// recording switch and the retention kept in an INI settings file. The constructor reads both
// values, giving the switch to the recorder and the retention to the history access; each setter
// does the same and writes the file. A review reads its records through that access and passes
// them to the drill. The progress window and the retention dialog are built on first use, and the
// window shares the same access.
const QString RecordingKey = QStringLiteral("history/recording");
const QString RetentionKey = QStringLiteral("review/retention");

// Limits both the value read from the file and one set later. std::clamp hands NaN back unchanged,
// since neither of its comparisons holds, so a caller must rule NaN out first.
double withinRange(double retention)
{
    return std::clamp(retention, fsrs::LowestRetention, fsrs::HighestRetention);
}

// The retention remembered; anything but a number there gives the default.
double rememberedRetention(const QSettings& settings)
{
    bool number = false;
    const double value = settings.value(RetentionKey, fsrs::DefaultRetention).toDouble(&number);
    // The text "nan" converts successfully, so the flag alone isn't enough. An infinity does pass
    // and is clamped to the nearer end of the range.
    return number && !std::isnan(value) ? withinRange(value) : fsrs::DefaultRetention;
}

// Both days count from 1 January 1970. With today 20000 and the first due day 20003, the text
// names 2024/10/07, 3 days from now; no day at all means that nothing is scheduled yet.
QString nothingDueText(const std::optional<int64_t>& firstDueDay, int64_t today)
{
    if (!firstDueDay)
        return QStringLiteral("復習する文はまだありません。\n\n"
                              "問題ファイルで練習すると、答えた文ごとに次の復習の日が決まります。");
    return QStringLiteral("今日復習する文はありません。\n\n次の復習は %1 (%2 日後) です。")
        .arg(QDate(1970, 1, 1).addDays(*firstDueDay).toString(QStringLiteral("yyyy/MM/dd")))
        .arg(*firstDueDay - today);
}

} // namespace

HistorySetup HistorySetup::forUser()
{
    const auto module = [](const char* name) {
        return QFile::encodeName(modulePath(QCoreApplication::applicationDirPath(), QString::fromLatin1(name)))
            .toStdString();
    };
    return {HistoryPlaces::forUser(), module(PLIVOR_CHART_MODULE), module(PLIVOR_CLASS_MODULE)};
}

// Members are initialised in the order the header declares them: setup_ before access_, which
// takes the database path from it, and access_ before recorder_, which is given it. Reordering the
// declarations would break this.
LearningHistory::LearningHistory(Platform& platform, Drill& drill, HistorySetup setup)
    : platform_(platform), drill_(drill), setup_(std::move(setup)),
      access_(setup_.places.database, [this](const std::string& reason) { report(reason); }),
      recorder_(drill, access_, [&platform] { return platform.clock.millisecondsSinceEpoch(); })
{
    const QSettings settings(displayPath(setup_.places.settings), QSettings::IniFormat);
    recorder_.setRecording(settings.value(RecordingKey, true).toBool());
    retention_ = rememberedRetention(settings);
    access_.setRetention(retention_);
}

// Defined here because destroying the unique_ptr needs the whole TProgressWindow, which the header
// only declares.
LearningHistory::~LearningHistory() = default;

void LearningHistory::setRecording(bool on)
{
    recorder_.setRecording(on);
    if (!on && window_)
        window_->hide();
    QSettings settings(displayPath(setup_.places.settings), QSettings::IniFormat);
    settings.setValue(RecordingKey, on);
}

void LearningHistory::startReview(QWidget* parent)
{
    if (!recording())
        return;
    // The clock is read once, so the records chosen and the days counted in the message refer to
    // the same day, even around midnight.
    const int64_t today = review_days::dayOf(platform_.clock.millisecondsSinceEpoch());
    std::vector<DrillRecord> records;
    std::optional<int64_t> firstDueDay;
    const bool read = access_.use([&](HistoryStore& store) {
        records = recordsDueForReview(store, today);
        // Only the message for an empty review needs this day, so it is looked up just then.
        if (records.empty())
            firstDueDay = store.reviews().firstDueDay();
    });
    // An unread history also leaves records empty; going on would tell the learner that nothing is
    // due.
    if (!read)
        return;
    if (records.empty())
        platform_.dialogs.inform(parent, nothingDueText(firstDueDay, today));
    else
        drill_.openReview(sjis("今日の復習"), records);
}

void LearningHistory::setRetention(double retention)
{
    retention_ = withinRange(retention);
    QSettings settings(displayPath(setup_.places.settings), QSettings::IniFormat);
    settings.setValue(RetentionKey, retention_);
    // Comes before the refresh, because the window was built on this access and should find the
    // new retention there.
    access_.setRetention(retention_);
    if (window_ && window_->isVisible())
        window_->refresh();
}

void LearningHistory::askRetention(QWidget* parent)
{
    // The pointer turns null when the dialog is deleted along with its parent, and the next
    // request then builds a new one.
    if (!retentionDialog_)
        retentionDialog_ = new RetentionDialog(parent, [this](double retention) { setRetention(retention); });
    retentionDialog_->ask(retention_);
}

RetentionDialog* LearningHistory::retentionDialog() const
{
    return retentionDialog_.data();
}

void LearningHistory::showWindow()
{
    if (!window_) {
        // The last argument looks at showDrill_ only when called, so setShowDrill may come before
        // or after the window is built.
        window_ = std::make_unique<TProgressWindow>(platform_, drill_, access_,
                                                    chartFromModule<PercentageChart>(setup_.chartModule),
                                                    chartFromModule<DueChart>(setup_.chartModule), [this] {
                                                        if (showDrill_)
                                                            showDrill_();
                                                    });
        window_->centreOnScreen();
        // Hands over the state that arrived before there was a window to show it.
        window_->showSending(sending_);
    } else if (window_->isVisible()) {
        window_->refresh();
    }
    window_->showAndRaise();
}

void LearningHistory::showSending(const std::optional<SendingState>& state)
{
    sending_ = state;
    if (window_)
        window_->showSending(sending_);
}

void LearningHistory::report(const std::string& reason)
{
    const QString text = QStringLiteral("学習の記録を使えないため、記録をとらずに練習を続けます。\n\n%1\n\n"
                                        "この知らせを出さないようにするには、ファイル メニューの"
                                        "「学習の記録をとらない」を選んでください。")
                             .arg(QString::fromUtf8(reason));
    // The lambda copies the finished text, because reason is only a reference and the message is
    // shown after this call has returned.
    QMetaObject::invokeMethod(
        &messages_, [this, text] { platform_.errors.showError(text); }, Qt::QueuedConnection);
}
