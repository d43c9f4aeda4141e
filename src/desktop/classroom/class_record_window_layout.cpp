// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window's controls and their layout.
#include "class_record_window.h"

#include "toolkit/chart_area.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/message_label.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/row_table.h"
#include "toolkit/scrolling_body.h"
#include "toolkit/t_button.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds the controls of the class record window and places them, without filling in data or
// connecting handlers. Two helpers make the tables and the labels that carry keyboard shortcuts,
// and createControls stacks the learner table, the weekly chart and the missed sentences in a
// scrolling column. The close button goes into the outer layout, below that column.
QTableWidget* table(QWidget* parent, const QStringList& headers, int stretched, const QString& name)
{
    auto* made = rowTable(parent, headers, name);
    made->verticalHeader()->setDefaultSectionSize(made->fontMetrics().height() + 8);
    // Numbers and dates whole; the text column takes the rest.
    made->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would set this column back to its contents'
    // width. Columns count from 0, so the 1 both callers pass is 氏名 in one table and 英文 in the
    // other.
    made->horizontalHeader()->setSectionResizeMode(stretched, QHeaderView::Stretch);
    return made;
}

QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    // The buddy receives the focus when the label's shortcut is pressed: Alt+L on 学習者(&L) goes to
    // the learner table.
    label->setBuddy(buddy);
    return label;
}

} // namespace

void TClassRecordWindow::createControls(const ChartMaker<PercentageChart>& makeChart)
{
    resize(860, 780);
    // Set before the tables exist, because table() works out the row height once, from the font in
    // force at that moment; a font 15 pixels high gives rows of 23.
    setFont(look::font(11));
    auto* window = new QVBoxLayout(client());
    // Everything but the buttons scrolls in a window made smaller than it.
    auto* body = new ScrollingBody(client());
    window->addWidget(body, 1);
    QVBoxLayout* layout = body->controls();

    Message = messageLabel(client());
    Message->hide();
    layout->addWidget(Message);

    LearnerTable =
        table(client(),
              {QStringLiteral("名前"), QStringLiteral("氏名"), QStringLiteral("練習"), QStringLiteral("解答"),
               QStringLiteral("正解率"), QStringLiteral("最後の練習"), QStringLiteral("復習待ち")},
              1, QStringLiteral("学習者"));
    auto* learnerRow = new QHBoxLayout;
    // The label reads the LearnerTable pointer, so the table is made first although it is laid out
    // below this row.
    learnerRow->addWidget(buddyLabel(client(), QStringLiteral("学習者(&L)"), LearnerTable));
    learnerRow->addStretch(1);
    ExportButton = new TButton(client(), TButton::Kind::Push, sjis("CSV に書き出す(&E)..."));
    learnerRow->addWidget(ExportButton);
    layout->addLayout(learnerRow);
    layout->addWidget(LearnerTable, 3);

    ChartArea = chartOrReason(client(), makeChart, chart_);
    ChartArea->setMinimumHeight(200);
    ChartArea->setAccessibleName(QStringLiteral("クラスの週ごとの正解率"));
    layout->addWidget(new QLabel(QStringLiteral("クラスの週ごとの正解率"), client()));
    layout->addWidget(ChartArea, 2);

    FileBox = new QComboBox(client());
    // The width hint comes from the 30 characters below, not from the longest entry, so a long
    // file name cannot force the window wider.
    FileBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FileBox->setMinimumContentsLength(30);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(buddyLabel(client(), QStringLiteral("問題ファイル(&F)"), FileBox));
    fileRow->addWidget(FileBox, 1);
    layout->addLayout(fileRow);

    MissedTable = table(
        client(),
        {QStringLiteral("番号"), QStringLiteral("英文"), QStringLiteral("間違い / 出題"), QStringLiteral("間違えた人")},
        1, QStringLiteral("クラスがよく間違える文"));
    layout->addWidget(buddyLabel(client(), QStringLiteral("クラスがよく間違える文(&W)"), MissedTable));
    layout->addWidget(MissedTable, 3);

    auto* buttons = new QHBoxLayout;
    CloseButton = new TButton(client(), TButton::Kind::Push, sjis("閉じる(&C)"));
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    window->addLayout(buttons);
}
