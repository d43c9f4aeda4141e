// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_record_window.h"

#include "class/learner_progress_csv.h"
#include "data/durable_file.h"
#include "toolkit/display_text.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/t_button.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

namespace {

// Shows a class's record: its learners, a chart of weekly percentages and the sentences missed in
// one file. refresh reads everything into record_, and the fill methods draw from there. Choosing
// a file reads only its missed records and replaces record_.missed, so the learners and the chart
// stay as last read. The export also takes the learners from record_, without a new reading.
QTableWidgetItem* numberItem(int64_t value)
{
    auto* item = new QTableWidgetItem(QString::number(value));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The file box's last item while the files not handed out are kept back.
const QString OthersChoice = QStringLiteral("other");

// Whole percents, the division truncated, as the drill and the learner's
// windows count them: 2 of 3 is 66 %.
int64_t wholePercent(int64_t part, int64_t whole)
{
    // Multiplying comes first, because 2 / 3 in whole numbers would already be 0. A whole of 0
    // gives 0 instead of a division by zero.
    return whole ? part * 100 / whole : 0;
}

QString percentText(int64_t part, int64_t whole)
{
    // A dash means that there was nothing to count, which 0 % would hide: 0 of 5 gives "0 %", 0 of
    // 0 a dash.
    return whole ? QStringLiteral("%1 %").arg(wholePercent(part, whole)) : QStringLiteral("—");
}

} // namespace

TClassRecordWindow::TClassRecordWindow(Platform& platform, ReadRecord readRecord, ReadMissed readMissed,
                                       const ChartMaker<PercentageChart>& makeChart)
    : TForm(platform, sjis("クラスの記録")), readRecord_(std::move(readRecord)), readMissed_(std::move(readMissed))
{
    // The controls must exist before bindHandlers connects them.
    createControls(makeChart);
    bindHandlers();
}

TClassRecordWindow::~TClassRecordWindow() = default;

void TClassRecordWindow::bindHandlers()
{
    bind(ExportButton, [this] { exportLearners(); });
    bind(CloseButton, [this] { close(); });
    pressOnEscape(CloseButton);
    // activated comes only from the user's choice, not from setCurrentIndex, so refilling the box
    // in fillFiles doesn't lead back here.
    connect(FileBox, &QComboBox::activated, this, [this] {
        // Choosing the last item swaps it for the files it stands for and selects the first of
        // them, which showFile then reads.
        if (FileBox->currentData().toString() == OthersChoice)
            fillFiles(true);
        showFile();
    });
}

bool TClassRecordWindow::refresh()
{
    const ClassAnswer<ClassRecord> answer = readRecord_();
    // A failed reading leaves an empty record, so the tables below are emptied rather than left
    // with old rows.
    record_ = answer.value.value_or(ClassRecord{});
    Message->setVisible(!answer.value);
    Message->setText(QString::fromStdString(answer.words));
    fillLearners();
    std::vector<ChartPoint> points;
    // Each week becomes one point at its start: 8 right of 12 answers gives 800 / 12, cut to 66. A
    // week without answers is drawn at 0.
    for (const WeekResult& week : record_.weeks)
        points.push_back({week.weekStartMs, static_cast<double>(wholePercent(week.rightAnswers, week.answers))});
    // There may be no chart, and the rest of the window is filled all the same.
    if (chart_)
        chart_->show(points);
    // Folds the files not handed out back into one item, even if the user had opened them up.
    fillFiles(false);
    // Uses the missed records that came with this reading, so no second one is needed.
    fillMissed();
    ExportButton->setEnabled(!record_.learners.empty());
    return answer.value.has_value();
}

void TClassRecordWindow::fillLearners()
{
    LearnerTable->setRowCount(static_cast<int>(record_.learners.size()));
    for (int row = 0; row < LearnerTable->rowCount(); ++row) {
        const LearnerProgress& learner = record_.learners[static_cast<size_t>(row)];
        LearnerTable->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(learner.name)));
        LearnerTable->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(learner.fullName)));
        LearnerTable->setItem(row, 2, numberItem(learner.drills));
        LearnerTable->setItem(row, 3, numberItem(learner.answers));
        auto* percent = new QTableWidgetItem(percentText(learner.rightAnswers, learner.answers));
        percent->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LearnerTable->setItem(row, 4, percent);
        LearnerTable->setItem(row, 5, new QTableWidgetItem(QString::fromStdString(learner.lastActive)));
        // A dash where no schedule came with the learner's answers.
        auto* due = learner.dueRecords ? numberItem(*learner.dueRecords) : new QTableWidgetItem(QStringLiteral("—"));
        // numberItem has aligned its item already; this line is for the dash.
        due->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LearnerTable->setItem(row, 6, due);
    }
}

void TClassRecordWindow::fillFiles(bool withOthers)
{
    FileBox->clear();
    for (const std::string& file : record_.files)
        FileBox->addItem(QString::fromStdString(file));
    // With nothing handed out yet, the files answered are the list.
    if (withOthers || record_.files.empty()) {
        for (const std::string& file : record_.otherFiles)
            FileBox->addItem(QString::fromStdString(file));
        // The other files follow those handed out, so this index is the first of them: with 4
        // handed out at 0 to 3, it is 4.
        FileBox->setCurrentIndex(static_cast<int>(record_.files.size()));
    } else if (!record_.otherFiles.empty()) {
        // The item is known by its data, not its text. File names are added without data, so a
        // file called "other" is still taken as a file.
        FileBox->addItem(QStringLiteral("配っていないファイル (%1)…").arg(record_.otherFiles.size()), OthersChoice);
        FileBox->setCurrentIndex(0);
    }
}

void TClassRecordWindow::fillMissed()
{
    MissedTable->setRowCount(static_cast<int>(record_.missed.size()));
    for (int row = 0; row < MissedTable->rowCount(); ++row) {
        const ClassMissedRecord& missed = record_.missed[static_cast<size_t>(row)];
        MissedTable->setItem(row, 0, numberItem(missed.recordNumber));
        MissedTable->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(missed.english)));
        MissedTable->setItem(
            row, 2, new QTableWidgetItem(QStringLiteral("%1 / %2").arg(missed.timesWrong).arg(missed.timesAsked)));
        // The percentage is the share of those who answered, not of the whole class: 2 of 3 gives
        // "2 / 3 人 (66 %)".
        MissedTable->setItem(
            row, 3,
            new QTableWidgetItem(QStringLiteral("%1 / %2 人 (%3)")
                                     .arg(missed.learnersMissed)
                                     .arg(missed.learnersAnswered)
                                     .arg(percentText(missed.learnersMissed, missed.learnersAnswered))));
    }
}

void TClassRecordWindow::showFile()
{
    // This item names no file, so the table is emptied and nothing is read.
    if (FileBox->currentData().toString() == OthersChoice) {
        record_.missed.clear();
        fillMissed();
        return;
    }
    const std::string file = FileBox->currentText().toStdString();
    const ClassAnswer<std::vector<ClassMissedRecord>> answer = readMissed_(file);
    // A failed reading empties the table, so the former file's records don't stand under the new
    // name.
    record_.missed = answer.value.value_or(std::vector<ClassMissedRecord>{});
    Message->setVisible(!answer.value);
    Message->setText(QString::fromStdString(answer.words));
    fillMissed();
}

void TClassRecordWindow::exportLearners()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("CSV ファイル (*.csv)|*.csv|すべて|*.*");
    request.defaultSuffix = QStringLiteral("csv");
    request.fileName = QStringLiteral("クラスの記録.csv");
    request.confirmOverwrite = true;
    const std::optional<std::string> path = platform().dialogs.saveFile(this, request);
    // Without a chosen path nothing is written and no message appears.
    if (!path)
        return;
    std::string csv = learnerProgressCsv(record_.learners);
    // The piece points into csv without copying it, so csv must stay alive and unchanged until the
    // file is written.
    std::vector<iovec> pieces{{csv.data(), csv.size()}};
    replaceFileDurably(*path, pieces);
    // Reached only once the replacing call has returned; the count is the number of learners, the
    // same list the text was made from.
    platform().dialogs.inform(
        this,
        QStringLiteral("学習者の記録を書き出しました: %1\n%2 人").arg(displayPath(*path)).arg(record_.learners.size()));
}
