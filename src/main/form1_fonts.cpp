// The font menu: the size of the Japanese sentence, the size of the English
// texts, and the font dialog for the English texts.

#include "form1.h"

#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

// The entries differ only in the points they pass on. The size chosen here reaches the Japanese
// sentence alone and is not remembered in a field.
void TForm1::N121Click() { setJapaneseSize(12); }
void TForm1::N141Click() { setJapaneseSize(14); }
void TForm1::N161Click() { setJapaneseSize(16); }
void TForm1::N181Click() { setJapaneseSize(18); }
void TForm1::N201Click() { setJapaneseSize(20); }

void TForm1::N122Click() { setEnglishSize(12); }
void TForm1::N177() { setEnglishSize(14); }
void TForm1::N162Click() { setEnglishSize(16); }
// Passes 18 points; the size comes from the argument, not from the digits in the method's name.
void TForm1::N171Click() { setEnglishSize(18); }
void TForm1::N202Click() { setEnglishSize(20); }

void TForm1::setJapaneseSize(int points)
{
    Label1->setFontPoints(points);
}

void TForm1::setEnglishSize(int points)
{
    // Stored first, because fontS takes no argument and reads the size from this field.
    EnglishFontSize = points;
    fontS();
}

void TForm1::fontS()
{
    Label2->setFontPoints(EnglishFontSize);
    for (TButton* button : answerButtons())
        button->setFontPoints(EnglishFontSize);
}

void TForm1::BitBtn4Click()
{
    const std::optional<QFont> chosen = platform().dialogs.chooseFont(this, fontDialogFont_);
    if (!chosen)
        return;
    // EnglishFontSize stays as it was, so a later fontS applies the menu's size over the one
    // chosen here.
    fontDialogFont_ = *chosen;
    Label2->setFont(fontDialogFont_);
    for (TButton* button : answerButtons())
        button->setFont(fontDialogFont_);
}
