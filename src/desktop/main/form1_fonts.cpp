// SPDX-License-Identifier: GPL-3.0-or-later
// The font menu: the size of the Japanese sentence, the size of the English
// texts, and the font dialog for the English texts.

#include "form1.h"

#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

void TForm1::bindFontSizes()
{
    struct SizeItem {
        TMenuItem* item;
        int points;
    };
    for (const SizeItem& size : {SizeItem{N121, 12}, {N141, 14}, {N161, 16}, {N181, 18}, {N201, 20}})
        bind(size.item, [this, points = size.points] { setJapaneseSize(points); });
    for (const SizeItem& size : {SizeItem{N122, 12}, {N142, 14}, {N162, 16}, {N171, 18}, {N202, 20}})
        bind(size.item, [this, points = size.points] { setEnglishSize(points); });
}

void TForm1::setJapaneseSize(int points)
{
    Label1->setFontPoints(points);
}

void TForm1::setEnglishSize(int points)
{
    englishFontSize_ = points;
    fontS();
}

void TForm1::fontS()
{
    Label2->setFontPoints(englishFontSize_);
    for (TButton* button : answerButtons())
        button->setFontPoints(englishFontSize_);
}

void TForm1::BitBtn4Click()
{
    // The dialog opens on the face and size the English texts show; OK
    // without a change leaves them as they are.
    const QFont offered = look::forFontDialog(Label2->font());
    const std::optional<QFont> chosen = platform().dialogs.chooseFont(this, offered);
    if (!chosen || look::unchangedInFontDialog(*chosen, offered))
        return;
    const QFont font = look::inPixels(*chosen);
    Label2->setFont(font);
    for (TButton* button : answerButtons())
        button->setFont(font);
}
