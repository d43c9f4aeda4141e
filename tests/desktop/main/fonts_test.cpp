// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_fixture.h"

#include "main/form1.h"
#include "toolkit/look.h"
#include "toolkit/qt_platform.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Exercises the main window's font menus and font dialog, reading the result back from the fonts
// its controls carry. Menu items are triggered through their actions, and the dialog is replaced
// by one that takes its replies from test.dialogs.fontAnswers and records the font it was opened
// on in test.dialogs.fontRequests. An answer must therefore be queued before Font1 is triggered;
// with none queued, the dialog counts as cancelled. The English texts and the Japanese sentence in
// Label1 have separate size menus, so tests of one menu also check that the other's text stays
// put.
class FontTest : public testing::Test, public Program {
protected:
    // Label2 and the eight answer buttons.
    std::vector<QWidget*> englishTexts()
    {
        TForm1& f = form();
        return {f.Label2, f.Btn1, f.Btn2, f.Btn3, f.Btn4, f.Btn5, f.Btn6, f.Btn7, f.Btn8};
    }

    void openAndCloseEnglishSizeMenu()
    {
        // popup() returns at once, where exec() would block until the menu closed, so hide() can
        // follow directly.
        QMenu* menu = form().N2->submenu();
        menu->popup(QPoint(0, 0));
        menu->hide();
    }

    // Sized in pixels like the fonts of the controls, so the whole QFont can be compared with
    // theirs. Its 24 points are not on either size menu.
    QFont chosenFont()
    {
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(look::pointsToPixels(24));
        font.setItalic(true);
        return font;
    }
};

TEST_F(FontTest, EnglishSizesGoToTheAnswerAndAllEightButtons)
{
    const std::vector<std::pair<TMenuItem*, int>> items{
        {form().N122, 12}, {form().N142, 14}, {form().N162, 16}, {form().N171, 18}, {form().N202, 20}};
    for (const auto& [item, points] : items) {
        item->action()->trigger();
        for (QWidget* text : englishTexts())
            EXPECT_EQ(text->font().pixelSize(), look::pointsToPixels(points)) << text->objectName().toStdString();
    }
    // The Japanese sentence keeps its 27 pixels through all five English sizes.
    EXPECT_EQ(form().Label1->font().pixelSize(), 27);
}

TEST_F(FontTest, JapaneseSizesGoToTheSentenceAndOpenResetsThemTo14)
{
    const std::vector<std::pair<TMenuItem*, int>> items{
        {form().N121, 12}, {form().N141, 14}, {form().N161, 16}, {form().N181, 18}, {form().N201, 20}};
    for (const auto& [item, points] : items) {
        item->action()->trigger();
        EXPECT_EQ(form().Label1->font().pixelSize(), look::pointsToPixels(points));
    }
    // 21 pixels are 16 points: no Japanese size reached the English side.
    EXPECT_EQ(form().Label2->font().pixelSize(), 21);

    // The loop ended at 20 points, so a reset to 14 shows as a real change.
    openNumbered(1);
    EXPECT_EQ(form().Label1->font().pixelSize(), look::pointsToPixels(14));
    EXPECT_TRUE(form().Label1->font().bold());
}

TEST_F(FontTest, OpeningTheEnglishSizeMenuReappliesTheSizeButKeepsAChosenFace)
{
    test.dialogs.fontAnswers.push_back(chosenFont());
    form().Font1->action()->trigger();
    for (QWidget* text : englishTexts())
        EXPECT_EQ(text->font(), chosenFont());

    // The dialog left the texts at 24 points. Showing the menu alone, with no item chosen, brings
    // back 16, the English size still in force, while family and italic stay.
    openAndCloseEnglishSizeMenu();
    for (QWidget* text : englishTexts()) {
        EXPECT_EQ(text->font().pixelSize(), look::pointsToPixels(16));
        EXPECT_EQ(text->font().family(), QStringLiteral("IPAGothic"));
        EXPECT_TRUE(text->font().italic());
    }
}

TEST_F(FontTest, ACancelledFontDialogChangesNothing)
{
    std::vector<QFont> before;
    for (QWidget* text : englishTexts())
        before.push_back(text->font());

    // Asked twice, so that anything a first cancel left behind would show up in the second round.
    form().Font1->action()->trigger();
    form().Font1->action()->trigger();

    ASSERT_EQ(test.dialogs.fontRequests.size(), 2u);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(englishTexts()[i]->font(), before[i]);
}

TEST_F(FontTest, TheFontDialogOpensOnTheFaceAndSizeTheEnglishTextsShow)
{
    test.dialogs.fontAnswers.push_back(chosenFont());
    // The answer brings 24 points, then N122 sets 12. The second dialog must open with 12, so a
    // size chosen later in the menu wins over the one confirmed.
    form().Font1->action()->trigger();
    form().N122->action()->trigger();
    form().Font1->action()->trigger();

    ASSERT_EQ(test.dialogs.fontRequests.size(), 2u);
    // The layout's face, named as it is installed; 21 pixels are 16 points.
    const QFont& first = test.dialogs.fontRequests[0];
    // QFont::family() gives the name asked for, QFontInfo the family it resolves to on this
    // machine; the request has to carry the latter.
    EXPECT_EQ(first.family(), QFontInfo(look::font(21, look::Bold)).family());
    EXPECT_TRUE(QFontDatabase::hasFamily(first.family())) << first.family().toStdString();
    // pointSize() is -1 for a font sized in pixels, so this also proves that the dialog gets its
    // font in points.
    EXPECT_EQ(first.pointSize(), 16);
    EXPECT_TRUE(first.bold());
    // The face confirmed, at the English size chosen since.
    const QFont& second = test.dialogs.fontRequests[1];
    EXPECT_EQ(second.family(), QStringLiteral("IPAGothic"));
    EXPECT_TRUE(second.italic());
    EXPECT_EQ(second.pointSize(), 12);
}

TEST_F(FontTest, OkInTheFontDialogWithoutAChangeLeavesTheEnglishTextsAsTheyAre)
{
    // QFontInfo holds the resolved face and size, which stay comparable even if the dialog's font
    // is described differently from the original.
    std::vector<QFontInfo> before;
    for (QWidget* text : englishTexts())
        before.emplace_back(text->font());
    form().Font1->action()->trigger(); // cancelled: only asks
    ASSERT_EQ(test.dialogs.fontRequests.size(), 1u);

    // Qt's own dialog, opened on that font and confirmed at once.
    QFont shownInDialog;
    // Queued before chooseFont() because that call blocks in the dialog's own event loop, which is
    // where this timer fires and confirms it.
    QTimer::singleShot(0, [&shownInDialog] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownInDialog = dialog->currentFont();
        dialog->accept();
    });
    QtDialogs qtDialogs;
    const std::optional<QFont> confirmed = qtDialogs.chooseFont(&form(), test.dialogs.fontRequests[0]);
    ASSERT_TRUE(confirmed.has_value());
    EXPECT_EQ(shownInDialog.family(), before[0].family());
    EXPECT_EQ(shownInDialog.pointSize(), 16);

    // The real dialog's result goes back through the replaced one, so the program applies it:
    // Label2 goes from 21 pixels to 16 points and must return to 21.
    test.dialogs.fontAnswers.push_back(*confirmed);
    form().Font1->action()->trigger();
    for (size_t i = 0; i < before.size(); ++i) {
        const QFontInfo after(englishTexts()[i]->font());
        EXPECT_EQ(after.family(), before[i].family());
        EXPECT_EQ(after.pixelSize(), before[i].pixelSize());
        EXPECT_EQ(after.bold(), before[i].bold());
    }
}

} // namespace
