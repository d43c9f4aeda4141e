// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_window.h"

#include "data/cp932.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "data/voice_copies.h"
#include "drill/drill.h"
#include "history/history_access.h"
#include "history/history_store.h"
#include "history/review_days.h"
#include "toolkit/display_text.h"
#include "toolkit/due_chart.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <filesystem>

namespace {

// Fills the progress window from the history and acts on its buttons. Showing the window, or a
// drill ending while it is visible, runs refresh, which rebuilds the file list and calls showFile;
// choosing another file calls showFile directly. That reads the file's drills, totals and missed
// records, then updates the charts, texts and table. The missed records are kept in missed_, and
// table rows are indexes into it, so drilling and exporting work from the same records that are on
// screen.
QString timeShown(int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

// The totals of today's reviews: their answers count in each sentence's own
// file, untimed here.
QString reviewTotalsShown(const FileTotals& totals, int64_t percent)
{
    return QStringLiteral(
               "復習 %1 回　出題 %2 問　正解 %3 問 (%4 %)　(解答は文ごとに、その問題ファイルの記録に入ります)")
        .arg(totals.drills)
        .arg(totals.answers)
        .arg(totals.rightAnswers)
        .arg(percent);
}

// A record's next review: 今日 once it is due, otherwise the date it falls due.
QString nextReviewShown(const std::optional<int64_t>& dueDay, int64_t today)
{
    if (!dueDay)
        return {};
    if (*dueDay <= today)
        return QStringLiteral("今日");
    // The due day counts days from 1 January 1970, so 31 gives 1970/02/01.
    return QDate(1970, 1, 1).addDays(*dueDay).toString(QStringLiteral("yyyy/MM/dd"));
}

// The title of a question file made from the table: what it holds, and the
// file it came from when code page 932 can write its name.
std::string exportTitle(const std::string& file)
{
    std::string title = sjis("よく間違える文");
    // If the conversion throws, nothing has been appended yet and the title stays the plain
    // heading.
    try {
        title += " - " + cp932::fromUtf8(std::filesystem::path(file).stem().string());
    } catch (const ToolkitError&) {
    }
    return title;
}

// A question file of these records under that title.
LineList questionFileOf(const std::string& title, const std::vector<const MissedRecord*>& records)
{
    LineList questions;
    questions.append(title);
    for (const MissedRecord* record : records)
        for (const std::string& line : record->record)
            questions.append(line);
    return questions;
}

} // namespace

TProgressWindow::TProgressWindow(Platform& platform, Drill& drill, HistoryAccess& history,
                                 const ChartMaker<PercentageChart>& makeChart, const ChartMaker<DueChart>& makeDueChart,
                                 std::function<void()> showDrill)
    : TForm(platform, sjis("学習の記録")), drill_(drill), history_(history), showDrill_(std::move(showDrill))
{
    // The controls must exist before the handlers are connected to them, and before the drill can
    // report an end, which may refresh them.
    createControls(makeChart, makeDueChart);
    bindHandlers();
    drill_.addListener(*this);
}

TProgressWindow::~TProgressWindow()
{
    // Without this the drill would go on reporting to a destroyed window.
    drill_.removeListener(*this);
}

void TProgressWindow::bindHandlers()
{
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so refresh
    // can rebuild the list without loading files along the way and calls showFile itself once.
    connect(FileBox, &QComboBox::activated, this, [this] { showFile(); });
    connect(MissedTable, &QTableWidget::itemSelectionChanged, this,
            [this] { DrillButton->setEnabled(!chosenRows().empty()); });
    bind(DrillButton, [this] { drillChosenRows(); });
    bind(ExportButton, [this] { exportTable(); });
    bind(CloseButton, [this] { close(); });
    pressOnEscape(CloseButton);
}

void TProgressWindow::showEvent(QShowEvent* event)
{
    refresh();
    TForm::showEvent(event);
}

void TProgressWindow::drillEnded(const DrillSummary&)
{
    // A hidden window can skip this, because showEvent reads the history again before it is next
    // seen.
    if (isVisible())
        refresh();
}

void TProgressWindow::showSending(const std::optional<SendingState>& state)
{
    Sending->setVisible(state.has_value());
    if (!state)
        return;
    QString text = QStringLiteral("送信待ち %1 件").arg(state->waiting);
    if (!state->lastError.empty())
        text += QLatin1Char('\n') + QString::fromStdString(state->lastError);
    if (!state->setAsideWords.empty())
        text += QLatin1Char('\n') + QString::fromStdString(state->setAsideWords);
    Sending->setText(text);
    // A screen reader reads the name, not the text: the same count and reason.
    Sending->setAccessibleName(QStringLiteral("クラスへの送信: ")
                               + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

std::string TProgressWindow::shownFile() const
{
    // The item's data holds the path as the history gave it, while its text is only for display.
    // With no current item the data is invalid and the result is an empty string.
    return FileBox->currentData().toByteArray().toStdString();
}

void TProgressWindow::refresh()
{
    // Must be read before the box is cleared, since clearing drops the current item and its path.
    const std::string shown = shownFile();
    std::vector<std::string> files;
    history_.use([&files](HistoryStore& store) { files = store.files(); });
    FileBox->clear();
    for (const std::string& file : files)
        FileBox->addItem(displayPath(file), QByteArray::fromStdString(file));
    // The file shown before stays; otherwise the one drilled last.
    const int kept = FileBox->findData(QByteArray::fromStdString(shown));
    // An unknown or empty earlier path gives -1 and falls back to the first entry. In an empty box
    // index 0 does not exist either, so no item is current and showFile takes the path without a
    // file.
    FileBox->setCurrentIndex(kept >= 0 ? kept : 0);
    showFile();
}

void TProgressWindow::showFile()
{
    const std::string file = shownFile();
    std::vector<DrillResult> drills;
    FileTotals totals;
    // Cleared before the read, so that without a file the table empties instead of keeping the
    // previous file's rows.
    missed_.clear();
    if (!file.empty())
        history_.use([&](HistoryStore& store) {
            drills = store.drillResults(file);
            totals = store.totals(file);
            missed_ = store.mostMissed(file, MostMissedRows);
        });

    if (chart_) {
        std::vector<ChartPoint> points;
        points.reserve(drills.size());
        for (const DrillResult& drill : drills)
            points.push_back({drill.endedAtMs, static_cast<double>(drill.percent)});
        chart_->show(points);
    }

    // Whole-number division cuts the fraction off: 2 right of 3 gives 200 / 3 = 66. Without
    // answers the percentage is 0, which avoids dividing by zero.
    const int64_t percent = totals.answers ? totals.rightAnswers * 100 / totals.answers : 0;
    const QString text =
        history_.failed() ? QStringLiteral("学習の記録を使えません。")
        : file.empty()    ? QStringLiteral("まだ記録がありません。問題ファイルを開いて練習すると、ここに記録されます。")
                          : QStringLiteral("練習 %1 回　解答 %2 問　正解 %3 問 (%4 %)　解答時間 %5 分")
                             .arg(totals.drills)
                             .arg(totals.answers)
                             .arg(totals.rightAnswers)
                             .arg(percent)
                             .arg(static_cast<qint64>(totals.seconds / 60 + 0.5));
    // The ReviewDrills entry gets its own wording, but a failed history keeps its message even
    // there.
    Totals->setText(!history_.failed() && file == ReviewDrills ? reviewTotalsShown(totals, percent) : text);
    // The day is worked out once and passed to both the review line and the table, so they agree
    // even when midnight passes in between.
    const int64_t today = review_days::dayOf(platform().clock.millisecondsSinceEpoch());
    showReviews(file, today);
    fillTable(today);
}

void TProgressWindow::showReviews(const std::string& file, int64_t today)
{
    ReviewOutlook outlook;
    int64_t dueEverywhere = 0;
    if (!file.empty())
        history_.use([&](HistoryStore& store) {
            outlook = store.reviews().outlook(file, today);
            dueEverywhere = store.reviews().dueCount(today);
        });
    // Fills in zeros when there is no file or no outlook, so the due chart still has its days and
    // duePerDay[0] below exists.
    if (outlook.duePerDay.empty())
        outlook.duePerDay.assign(ReviewStates::OutlookDays, 0);
    if (dueChart_)
        dueChart_->show(outlook.duePerDay);

    int64_t nextWeek = 0;
    // Index 0 is today, so the week is indexes 1 to 7. Counts of 4, 1, 0, 2, 0, 0, 3, 1, 9 give 7:
    // today's 4 and the 9 on day 8 are left out. A shorter outlook ends the sum early.
    for (size_t day = 1; day <= 7 && day < outlook.duePerDay.size(); ++day)
        nextWeek += outlook.duePerDay[day];
    // A file without review records leaves the line blank. The predicted recall is a fraction, so
    // 0.874 is shown as 87 %.
    Reviews->setText(outlook.records == 0
                         ? QString()
                         : QStringLiteral("復習　今日 %1 文　明日から 7 日間 %2 文　(すべての問題ファイルで今日 %3 "
                                          "文)　今日思い出せる見込み 平均 %4 %")
                               .arg(outlook.duePerDay[0])
                               .arg(nextWeek)
                               .arg(dueEverywhere)
                               .arg(qRound(outlook.predictedRecall * 100)));
}

void TProgressWindow::fillTable(int64_t today)
{
    MissedTable->clearContents();
    MissedTable->setRowCount(static_cast<int>(missed_.size()));
    // Row n must show missed_[n], because drillChosenRows uses the row number as the index;
    // sorting the table alone would drill the wrong records.
    for (int row = 0; row < static_cast<int>(missed_.size()); ++row) {
        const MissedRecord& record = missed_[static_cast<size_t>(row)];
        auto cell = [&](int column, const QString& text, Qt::Alignment alignment) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(alignment | Qt::AlignVCenter);
            MissedTable->setItem(row, column, item);
        };
        cell(0, QString::number(record.recordNumber), Qt::AlignRight);
        cell(1, toDisplay(record.english), Qt::AlignLeft);
        cell(2, QStringLiteral("%1 / %2").arg(record.timesWrong).arg(record.timesAsked), Qt::AlignHCenter);
        cell(3, timeShown(record.lastWrongAtMs), Qt::AlignHCenter);
        cell(4, nextReviewShown(record.dueDay, today), Qt::AlignHCenter);
    }
    // Column 1, the sentence, is left out because the layout lets it stretch over the remaining
    // width.
    for (int column : {0, 2, 3, 4})
        MissedTable->resizeColumnToContents(column);
    DrillButton->setEnabled(false);
    ExportButton->setEnabled(!missed_.empty());
}

std::vector<int> TProgressWindow::chosenRows() const
{
    std::vector<int> rows;
    // The cell in column 0 stands for its row. Walking the rows from the top returns them in table
    // order, whatever order they were selected in.
    for (int row = 0; row < MissedTable->rowCount(); ++row)
        if (MissedTable->item(row, 0) && MissedTable->item(row, 0)->isSelected())
            rows.push_back(row);
    return rows;
}

void TProgressWindow::drillChosenRows()
{
    // These pointers lead into missed_ and hold only until it is refilled. They are used up while
    // the arguments of retry are built, before the retry itself starts.
    std::vector<const MissedRecord*> chosen;
    std::vector<int32_t> numbers;
    for (int row : chosenRows()) {
        chosen.push_back(&missed_[static_cast<size_t>(row)]);
        // Kept in step with the chosen records, so that the nth number belongs to the nth record
        // in the question file.
        numbers.push_back(chosen.back()->recordNumber);
    }
    if (chosen.empty())
        return;
    // The answers and the drill's end count in the file's history.
    drill_.retry(shownFile(), questionFileOf(exportTitle(shownFile()), chosen), std::move(numbers));
    showDrill_();
}

void TProgressWindow::exportTable()
{
    if (missed_.empty())
        return;
    FileDialogRequest request;
    request.filter = QStringLiteral("問題ファイル (*.plv)|*.plv|すべて|*.*");
    request.defaultSuffix = QStringLiteral("plv");
    // Only the last suffix is dropped, so unit.1.plv proposes a name that begins with unit.1.
    request.fileName = QFileInfo(displayPath(shownFile())).completeBaseName() + QStringLiteral("_よく間違える文.plv");
    request.confirmOverwrite = true;
    const std::optional<std::string> path = platform().dialogs.saveFile(this, request);
    if (!path)
        return;
    std::vector<const MissedRecord*> all;
    for (const MissedRecord& record : missed_)
        all.push_back(&record);
    LineList questions = questionFileOf(exportTitle(shownFile()), all);
    // The voices first, so that the file never names one that is not there.
    voice_copies::bringAlong(questions, shownFile(), *path);
    questions.saveToFile(*path);
}
