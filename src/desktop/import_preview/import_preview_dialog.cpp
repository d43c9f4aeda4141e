// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_preview_dialog.h"

#include "data/cp932.h"
#include "data/question_file.h"

#include <QBrush>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows an imported list as a table before anything is added to the question file. The constructor
// counts the lines that give records, fills one row per line through fillRow() and offers adding
// only if there is a record to add. The dialog changes nothing itself: ImportListClick() runs it,
// appends the accepted records if it was accepted, and then asks makeVoices(). Record texts are
// code page 932 bytes and are converted for display, while refused lines carry UTF-8.
QString text(const std::string& bytes)
{
    return QString::fromStdString(cp932::toUtf8(bytes));
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Without the editable flag the cell can be selected but not changed. The tool tip gives the
    // whole text where a narrow column cuts it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const authoring::ImportedList& list, const QString& listName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("一覧の取り込み - %1").arg(listName));
    const int records = list.recordCount();
    // Ten lines with eight records give two refused; the summary mentions refusals only when there
    // are some.
    const int refused = static_cast<int>(list.lines.size()) - records;

    SummaryLabel = new QLabel(this);
    SummaryLabel->setText(
        refused == 0 ? QStringLiteral("%1 行から %2 問を追加します。").arg(list.lines.size()).arg(records)
                     : QStringLiteral("%1 行から %2 問を追加します。%3 行は取り込めません (理由は表のとおり)。")
                           .arg(list.lines.size())
                           .arg(records)
                           .arg(refused));
    SummaryLabel->setWordWrap(true);

    LineTable = new QTableWidget(static_cast<int>(list.lines.size()), ColumnCount, this);
    LineTable->setHorizontalHeaderLabels({QStringLiteral("行"), QStringLiteral("和文"), QStringLiteral("書き出し"),
                                          QStringLiteral("並べる語句 (正しい順)"), QStringLiteral("最後"),
                                          QStringLiteral("音声")});
    LineTable->verticalHeader()->hide();
    LineTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    LineTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the buttons; the arrows move between the rows.
    LineTable->setTabKeyNavigation(false);
    LineTable->setWordWrap(false);
    LineTable->setAccessibleName(QStringLiteral("取り込む行"));
    for (int row = 0; row < LineTable->rowCount(); ++row)
        fillRow(row, list.lines[static_cast<size_t>(row)]);
    // Widths are measured from the cells, so this follows the filling. The pieces column then
    // takes whatever width is left.
    LineTable->resizeColumnsToContents();
    LineTable->horizontalHeader()->setSectionResizeMode(PiecesColumn, QHeaderView::Stretch);
    LineTable->verticalHeader()->setDefaultSectionSize(LineTable->fontMetrics().height() + 8);

    MakeVoicesBox = new QCheckBox(QStringLiteral("追加した問題の音声を作成する(&V)"), this);
    // With no record to add, neither this box nor the add button can be used, and cancelling
    // remains.
    MakeVoicesBox->setEnabled(records > 0);

    auto* buttons = new QDialogButtonBox(this);
    AddButton = buttons->addButton(QStringLiteral("追加(&A)"), QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    AddButton->setEnabled(records > 0);
    AddButton->setDefault(records > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SummaryLabel);
    layout->addWidget(LineTable, 1);
    layout->addWidget(MakeVoicesBox);
    layout->addWidget(buttons);
    resize(860, 480);
}

bool ImportPreviewDialog::makeVoices() const
{
    // A disabled box counts as no, whatever its check mark says.
    return MakeVoicesBox->isEnabled() && MakeVoicesBox->isChecked();
}

void ImportPreviewDialog::fillRow(int row, const authoring::ImportedLine& line)
{
    // The number comes from the list's own line, not from the table row.
    LineTable->setItem(row, LineColumn, cell(QString::number(line.line)));
    if (!line.accepted()) {
        // A refused line may have no fields at all, so the first is read only when there is one.
        const QString japanese = line.fieldsUtf8.empty() ? QString() : QString::fromStdString(line.fieldsUtf8[0]);
        LineTable->setItem(row, JapaneseColumn, cell(japanese));
        QTableWidgetItem* reason = cell(QString::fromStdString(line.refusal));
        reason->setForeground(QBrush(QColor(0xB0, 0x00, 0x20)));
        LineTable->setItem(row, StartColumn, reason);
        // The reason runs over the 6 - 2 = 4 columns from StartColumn on, which have nothing else
        // to show for such a line.
        LineTable->setSpan(row, StartColumn, 1, ColumnCount - StartColumn);
        return;
    }
    // The stored Japanese line can also name a voice file; the cut separates the two for their own
    // columns.
    const question::JapaneseCut cut = question::cutJapanese(line.record[question::Japanese]);
    LineTable->setItem(row, JapaneseColumn, cell(text(cut.japaneseText)));
    LineTable->setItem(row, StartColumn, cell(text(line.pieces.start)));
    QStringList pieces;
    for (const std::string& piece : line.pieces.middle)
        pieces << text(piece);
    // Pieces "a", "b" and "c" show as "a / b / c".
    LineTable->setItem(row, PiecesColumn, cell(pieces.join(QStringLiteral(" / "))));
    LineTable->setItem(row, EndColumn, cell(text(line.pieces.end).trimmed()));
    LineTable->setItem(row, VoiceColumn, cell(cut.hasVoice() ? text(cut.voiceFile) : QString()));
}
