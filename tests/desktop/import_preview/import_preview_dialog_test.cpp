// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_preview/import_preview_dialog.h"
#include "support/table_keys.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The number source handed to importList returns 0 on each call, so nothing in the result varies
// between runs and the tests can expect exact pieces.
authoring::ImportedList imported(const std::string& list)
{
    return authoring::importList(list, [] { return int32_t{0}; });
}

QString cellText(const ImportPreviewDialog& dialog, int row, int column)
{
    // QTableWidget::item returns null for a cell that was never filled. Such a cell reads as empty
    // text here, so a missing cell shows up as a failed comparison and not as a crash.
    const QTableWidgetItem* item = dialog.LineTable->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// The input has an accepted line, an empty one and a refused one. "Thank you." has two words,
// below the minimum of three that the refusal text names, so two lines are counted and one
// question is offered.
TEST(ImportPreviewDialog, ListsEachLineWithItsPiecesOrWhyItIsRefused)
{
    const ImportPreviewDialog dialog(imported("私は毎朝七時に起きます。\tI get up at seven every morning.\tI\tq01.ogg\n"
                                              "\n"
                                              "ありがとう。\tThank you.\n"),
                                     QStringLiteral("unit5.txt"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("一覧の取り込み - unit5.txt"));
    EXPECT_EQ(dialog.SummaryLabel->text(),
              QStringLiteral("2 行から 1 問を追加します。1 行は取り込めません (理由は表のとおり)。"));
    ASSERT_EQ(dialog.LineTable->rowCount(), 2) << "the empty line is not listed";

    using C = ImportPreviewDialog::Column;
    EXPECT_EQ(cellText(dialog, 0, C::LineColumn), QStringLiteral("1"));
    EXPECT_EQ(cellText(dialog, 0, C::JapaneseColumn), QStringLiteral("私は毎朝七時に起きます。"));
    EXPECT_EQ(cellText(dialog, 0, C::StartColumn), QStringLiteral("I"));
    EXPECT_EQ(cellText(dialog, 0, C::PiecesColumn), QStringLiteral("get up / at seven"));
    EXPECT_EQ(cellText(dialog, 0, C::EndColumn), QStringLiteral("every morning."));
    EXPECT_EQ(cellText(dialog, 0, C::VoiceColumn), QStringLiteral("q01.ogg"));

    // The second row shows 3, the line's number in the source text, because the skipped empty line
    // still counts there.
    EXPECT_EQ(cellText(dialog, 1, C::LineColumn), QStringLiteral("3"));
    EXPECT_EQ(cellText(dialog, 1, C::JapaneseColumn), QStringLiteral("ありがとう。"));
    EXPECT_TRUE(cellText(dialog, 1, C::StartColumn).startsWith(QStringLiteral("英文が 3 語未満です")));
    // The reason for a refusal takes the place of the pieces, so its cell stretches from the start
    // column to the last one.
    EXPECT_EQ(dialog.LineTable->columnSpan(1, C::StartColumn), C::ColumnCount - C::StartColumn);

    EXPECT_TRUE(dialog.AddButton->isEnabled());
    EXPECT_TRUE(dialog.AddButton->isDefault());
}

TEST(ImportPreviewDialog, AddAcceptsAndCancelChangesNothing)
{
    ImportPreviewDialog dialog(imported("一\tI get up early.\n"), QStringLiteral("list.txt"));
    // QDialog lets Return press the default button only while that button is visible, so the
    // dialog has to be shown before the key is sent.
    dialog.show();
    EXPECT_FALSE(dialog.makeVoices()) << "voices only when asked for";
    // A check box reacts only to clicks on its indicator and label. The point near the left edge
    // hits the indicator even when the widget is wider than its text.
    QTest::mouseClick(dialog.MakeVoicesBox, Qt::LeftButton, {}, QPoint(8, dialog.MakeVoicesBox->height() / 2));
    EXPECT_TRUE(dialog.makeVoices());
    // The spy records only signals sent after it is built, so it has to exist before Return is
    // pressed.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 1) << "Return presses 追加";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    ImportPreviewDialog other(imported("一\tI get up early.\n"), QStringLiteral("list.txt"));
    other.show();
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_EQ(other.result(), QDialog::Rejected);
}

// One line has too few words and the other has no tab, hence no English part. Both stay listed
// with their reasons, while the button and the voice box are locked because there is nothing to
// act on.
TEST(ImportPreviewDialog, AListWhoseEveryLineIsRefusedOffersNothingToAdd)
{
    const ImportPreviewDialog dialog(imported("だめ\tNo.\n一列だけ\n"), QStringLiteral("list.txt"));
    EXPECT_EQ(dialog.LineTable->rowCount(), 2);
    EXPECT_FALSE(dialog.AddButton->isEnabled());
    EXPECT_FALSE(dialog.MakeVoicesBox->isEnabled());
    EXPECT_FALSE(dialog.makeVoices());
}

TEST(ImportPreviewDialog, TabLeavesTheTableAndTheArrowsMoveBetweenItsRows)
{
    // Two accepted lines give the arrow keys a second row to move to.
    ImportPreviewDialog dialog(imported("一\tI get up early.\n二\tI go to school.\n"), QStringLiteral("list.txt"));
    dialog.show();
    expectTableKeys(dialog.LineTable, dialog.MakeVoicesBox);
}
