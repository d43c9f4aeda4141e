// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_files_dialog.h"

#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/message_label.h"
#include "toolkit/row_table.h"
#include "toolkit/t_button.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

// Lists the question files handed out and opens the chosen one, through two callbacks given at
// construction. showFiles reads the list afresh, keeps it in files_ and fills the table in the
// same order, so a row number is also an index into files_; openChosen relies on this. The line
// under the table tells why the list couldn't be read, that it is empty, or why opening failed.
TClassFilesDialog::TClassFilesDialog(Platform& platform, List list, Open open)
    : TForm(platform, sjis("クラスの問題")), list_(std::move(list)), open_(std::move(open))
{
    createControls();
    bindHandlers();
}

void TClassFilesDialog::createControls()
{
    resize(640, 420);
    setFont(look::font(11));
    auto* layout = new QVBoxLayout(client());
    auto* caption = new QLabel(QStringLiteral("先生が配った問題ファイル(&F)"), client());
    FileTable = rowTable(client(), {QStringLiteral("タイトル"), QStringLiteral("ファイル"), QStringLiteral("配布日")},
                         QStringLiteral("先生が配った問題ファイル"));
    FileTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // The title and the file share the room the date leaves; a name longer
    // than its share is cut in the middle, whole in its tip.
    FileTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FileTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FileTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    FileTable->setTextElideMode(Qt::ElideMiddle);
    // Lets the caption's Alt+F shortcut move the focus to the table, which has no shortcut of its
    // own.
    caption->setBuddy(FileTable);
    layout->addWidget(caption);
    layout->addWidget(FileTable, 1);

    Message = messageLabel(client());
    layout->addWidget(Message);

    auto* buttons = new QHBoxLayout;
    OpenButton = new TButton(client(), TButton::Kind::Push, sjis("開く(&O)"));
    OpenButton->setDefault(true);
    CloseButton = new TButton(client(), TButton::Kind::Push, sjis("閉じる(&C)"));
    buttons->addStretch(1);
    buttons->addWidget(OpenButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
}

void TClassFilesDialog::bindHandlers()
{
    bind(OpenButton, [this] { openChosen(); });
    bind(CloseButton, [this] { close(); });
    pressOnEscape(CloseButton);
    // currentRow is -1 while no row is current, which turns the button off.
    connect(FileTable, &QTableWidget::itemSelectionChanged, this,
            [this] { OpenButton->setEnabled(FileTable->currentRow() >= 0); });
    // Enter on a row, or a double click, opens it.
    connect(FileTable, &QTableWidget::activated, OpenButton, &TButton::click);
}

void TClassFilesDialog::showFiles()
{
    const ClassAnswer<std::vector<PublishedFile>> answer = list_();
    // A failed reading gives an empty list, so rows from an earlier showing don't stay behind.
    files_ = answer.value.value_or(std::vector<PublishedFile>{});
    // The rows must exist before they are filled, as setItem doesn't add any.
    FileTable->setRowCount(static_cast<int>(files_.size()));
    for (int row = 0; row < FileTable->rowCount(); ++row) {
        const PublishedFile& file = files_[static_cast<size_t>(row)];
        const QString date =
            QDateTime::fromMSecsSinceEpoch(file.publishedAtMs).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
        int column = 0;
        // The order of the texts must match the column headings given in createControls.
        for (const QString& text : {QString::fromStdString(file.title), QString::fromStdString(file.name), date}) {
            auto* item = new QTableWidgetItem(text);
            item->setToolTip(text);
            // The table takes ownership of the item and deletes the one it replaces.
            FileTable->setItem(row, column++, item);
        }
    }
    if (!files_.empty())
        FileTable->selectRow(0);
    // Set directly as well, because an empty table may bring no change of selection to set it.
    OpenButton->setEnabled(!files_.empty());
    // A failed reading is told apart from an empty list: the first shows the answer's own words,
    // the second a fixed sentence, and a filled list clears the line.
    Message->setText(!answer.value    ? QString::fromStdString(answer.words)
                     : files_.empty() ? QStringLiteral("配られた問題ファイルはまだありません。")
                                      : QString());
    showAndRaise();
    FileTable->setFocus();
}

void TClassFilesDialog::openChosen()
{
    const int row = FileTable->currentRow();
    // Keeps the index below within files_, whatever called this method; with no current row it
    // would be -1.
    if (row < 0 || row >= static_cast<int>(files_.size()))
        return;
    Message->setText(QStringLiteral("コピーしています…"));
    // Off until open_ returns, so the button can't start a second opening if events are handled
    // meanwhile.
    OpenButton->setEnabled(false);
    const std::string failure = open_(files_[static_cast<size_t>(row)]);
    OpenButton->setEnabled(true);
    // An empty text means success, and only then does the window close. After a failure it stays
    // open with the reason, and the learner can choose again.
    if (failure.empty()) {
        Message->clear();
        close();
        return;
    }
    Message->setText(QString::fromStdString(failure));
}
