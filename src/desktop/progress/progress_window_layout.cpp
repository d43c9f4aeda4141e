// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's controls and their layout.
#include "progress_window.h"

#include "toolkit/chart_area.h"
#include "toolkit/display_text.h"
#include "toolkit/due_chart.h"
#include "toolkit/look.h"
#include "toolkit/message_label.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/row_table.h"
#include "toolkit/scrolling_body.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds the progress window's controls and arranges them in two parts: a scrolling body with the
// file box, charts, texts and table, and a row of buttons fixed below it. The constructor runs
// createControls once, before anything is connected or filled, because the handlers and the
// refresh use the control pointers set here without testing them.
TButton* pushButton(QWidget* parent, const char* utf8Caption)
{
    return new TButton(parent, TButton::Kind::Push, sjis(utf8Caption));
}

} // namespace

void TProgressWindow::createControls(const ChartMaker<PercentageChart>& makeChart,
                                     const ChartMaker<DueChart>& makeDueChart)
{
    resize(720, 800);
    setFont(look::font(11));
    auto* window = new QVBoxLayout(client());
    // Everything but the buttons scrolls in a window made smaller than it.
    auto* body = new ScrollingBody(client());
    // The stretch of 1 gives the body all spare height, while the button row keeps its own.
    window->addWidget(body, 1);
    QVBoxLayout* layout = body->controls();

    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(QStringLiteral("問題ファイル(&F)"), client());
    FileBox = new QComboBox(client());
    // Sizes the box for 40 characters instead of its longest entry, so a long path cannot force
    // the window wide.
    FileBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FileBox->setMinimumContentsLength(40);
    // The buddy makes the label's shortcut, Alt+F, move the focus to the box.
    fileLabel->setBuddy(FileBox);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(FileBox, 1);
    layout->addLayout(fileRow);

    // Passes chart_ along with the maker; showFile tests it before drawing, so the window also
    // works with the reason in the chart's place.
    ChartArea = chartOrReason(client(), makeChart, chart_);
    ChartArea->setMinimumHeight(220);
    // The stretch factors of this chart, the due chart and the table are 3, 2 and 2, so of 70
    // spare pixels they get about 30, 20 and 20.
    layout->addWidget(ChartArea, 3);

    Totals = new TLabel(client());
    Totals->setWordWrap(true);
    layout->addWidget(Totals);

    Sending = messageLabel(client());
    // Stays hidden until showSending is given a state to show.
    Sending->hide();
    layout->addWidget(Sending);
    Reviews = new TLabel(client());
    Reviews->setWordWrap(true);
    layout->addWidget(Reviews);
    DueChartArea = chartOrReason(client(), makeDueChart, dueChart_);
    DueChartArea->setMinimumHeight(200);
    layout->addWidget(DueChartArea, 2);

    auto* tableLabel = new QLabel(QStringLiteral("よく間違える文(&W)"), client());
    MissedTable = rowTable(client(),
                           {QStringLiteral("番号"), QStringLiteral("英文"), QStringLiteral("間違い / 出題"),
                            QStringLiteral("最後の間違い"), QStringLiteral("次の復習")},
                           QStringLiteral("よく間違える文"));
    MissedTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MissedTable->verticalHeader()->setDefaultSectionSize(MissedTable->fontMetrics().height() + 8);
    // The sentence column takes the width left over; fillTable fits the other columns to their
    // contents.
    MissedTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tableLabel->setBuddy(MissedTable);
    layout->addWidget(tableLabel);
    layout->addWidget(MissedTable, 2);

    auto* buttons = new QHBoxLayout;
    DrillButton = pushButton(client(), "選んだ文を練習(&D)");
    ExportButton = pushButton(client(), "問題ファイルに書き出す(&E)...");
    CloseButton = pushButton(client(), "閉じる(&C)");
    buttons->addWidget(DrillButton);
    buttons->addWidget(ExportButton);
    // The stretch pushes the close button to the right edge, away from the two that act on the
    // table.
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    window->addLayout(buttons);
}
