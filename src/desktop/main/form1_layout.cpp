// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls at their pixel places, with their fonts, colours
// and first states, and the main menu.

#include "form1.h"

#include "toolkit/bevels.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QMenuBar>

namespace {

struct Box {
    int left, top, width, height;
};

using look::Bold;

// The counters and the status texts fit themselves to their captions: the
// counters grow to the left from their right edge, the status texts to the
// right. Their boxes keep the layout's anchoring edge and give the room that
// longer numbers, titles and voice file names need; a number longer still
// (a file of a million records) is shown smaller within the counter's box.
Box grownLeft(Box box, int left)
{
    return {left, box.top, box.left + box.width - left, box.height};
}

Box grownRight(Box box, int right)
{
    return {box.left, box.top, right - box.left, box.height};
}

// Gives a control its font and text colour. What it takes from the area
// anyway (the area's 12 pixels, its teal) is left to be inherited: every font
// or palette set on a control costs a round of events before the window
// first shows.
void setLook(QWidget* control, const QFont& font, const QColor& colour)
{
    const QWidget* area = control->parentWidget();
    if (font != area->font())
        control->setFont(font);
    if (colour != look::textColour(area))
        look::setTextColour(control, colour);
}

TLabel* makeLabel(QWidget* parent, const std::string& caption, Box box, const QFont& font, const QColor& colour)
{
    auto* label = new TLabel(parent, caption);
    label->setGeometry(box.left, box.top, box.width, box.height);
    setLook(label, font, colour);
    return label;
}

// A label whose caption wraps within its fixed box.
TLabel* makeTextBox(QWidget* parent, const std::string& caption, Box box, const QFont& font, const QColor& colour)
{
    TLabel* label = makeLabel(parent, caption, box, font, colour);
    label->setWordWrap(true);
    return label;
}

TLabel* makeCounter(QWidget* parent, const std::string& caption, Box box, const QFont& font, const QColor& colour)
{
    TLabel* label = makeLabel(parent, caption, box, font, colour);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->fitCaptionsToBox();
    return label;
}

TButton* makeButton(QWidget* parent, TButton::Kind kind, const std::string& caption, Box box, const QFont& font,
                    const QColor& colour)
{
    auto* button = new TButton(parent, kind, caption);
    button->setGeometry(box.left, box.top, box.width, box.height);
    setLook(button, font, colour);
    return button;
}

TButton* makeSpeedButton(QWidget* parent, const std::string& caption, Box box, const QFont& font, const QColor& colour)
{
    return makeButton(parent, TButton::Kind::Speed, caption, box, font, colour);
}

TButton* makePieceButton(QWidget* parent, const std::string& caption, Box box)
{
    auto* button = makeButton(parent, TButton::Kind::Push, caption, box, look::font(21, Bold), look::windowText());
    button->setEnabled(false);
    return button;
}

// A lowered box framing other controls.
void addLoweredBox(Bevels& bevels, Box box)
{
    bevels.add(Bevels::Shape::LoweredBox, QRect(box.left, box.top, box.width, box.height));
}

// A raised line along the top edge of the box.
void addTopLine(Bevels& bevels, Box box)
{
    bevels.add(Bevels::Shape::RaisedLine, QRect(box.left, box.top, box.width, 2));
}

} // namespace

void TForm1::buildLayout()
{
    QWidget* area = client();
    area->setFont(look::font(12));
    look::setTextColour(area, look::teal());

    // The bevels are drawn on the area, under the controls they frame.
    auto* bevels = new Bevels(*area);
    addLoweredBox(*bevels, {2, 194, 628, 6}); // Bevel2
    addTopLine(*bevels, {-1, 342, 634, 8}); // Bevel3
    addLoweredBox(*bevels, {5, 347, 329, 19}); // Bevel1
    addTopLine(*bevels, {335, 396, 227, 7}); // Bevel4

    Label1 =
        makeTextBox(area, "      PLIVOR ver 2.3      Kavri Rura", {5, 5, 558, 61}, look::font(27, Bold), look::green());
    Label1->setBackground(look::white());
    Label2 = makeTextBox(area, "", {5, 69, 559, 61}, look::font(21, Bold), look::windowText());
    Label2->setBackground(look::white());
    Label4 = makeTextBox(area, "   Let's get started!", {5, 135, 558, 53}, look::font(21, Bold), look::navy());
    Label4->hide();

    soumon = makeCounter(area, "000", grownLeft({584, 82, 33, 19}, 566), look::font(19, Bold), look::navy());
    monsu = makeCounter(area, "00", grownLeft({595, 58, 22, 19}, 566), look::font(19, Bold), look::navy());
    seikai = makeCounter(area, "0", grownLeft({606, 33, 11, 19}, 566), look::font(19, Bold), look::navy());
    pst = makeCounter(area, "0", grownLeft({597, 9, 11, 19}, 566), look::font(19, Bold), look::navy());
    Label5 = makeLabel(area, "%", {612, 9, 11, 19}, look::font(19, Bold), look::navy());
    Label8 = makeCounter(area, "R", grownLeft({552, 167, 8, 12}, 520), look::font(12), look::fuchsia());

    Button1 = makeSpeedButton(area, "VER", {572, 130, 56, 26}, look::font(12), look::green());
    Button2 = makeSpeedButton(area, "HELP", {572, 159, 56, 26}, look::font(12), look::green());

    // Grown to the left as the counters above it, for a count of records.
    // It takes the area's font and text colour: a font of its own would make
    // the box build its drop-down list at once instead of when it first drops
    // down.
    ComboBox1 = new TComboBox(area);
    const Box limitBox = grownLeft({572, 103, 56, 20}, 566);
    ComboBox1->setGeometry(limitBox.left, limitBox.top, limitBox.width, limitBox.height);
    ComboBox1->setFrame(false);
    ComboBox1->setTextBytes(sjis("出題"));
    for (const char* item : {"10", "20", "30", "40", "50"})
        ComboBox1->addItemBytes(item);
    ComboBox1->fitTextToBox();

    BitBtn3 = makeSpeedButton(area, "Edit", {422, 140, 67, 28}, look::font(16), look::navy());
    BitBtn3->hide();
    BitBtn4 = makeSpeedButton(area, "Font", {492, 140, 67, 28}, look::font(16), look::navy());
    BitBtn4->hide();

    Btn1 = makePieceButton(area, "", {1, 203, 209, 44});
    Btn2 = makePieceButton(area, "", {212, 203, 209, 44});
    Btn3 = makePieceButton(area, "", {422, 203, 209, 44});
    Btn4 = makePieceButton(area, "", {1, 249, 209, 44});
    Btn5 = makePieceButton(area, "", {212, 249, 209, 44});
    Btn6 = makePieceButton(area, "", {422, 249, 209, 44});
    Btn8 = makePieceButton(area, "", {1, 295, 209, 44});
    Btn7 = makePieceButton(area, "PLIVOR ver 2.3", {211, 295, 420, 44});

    Label3 = makeLabel(area, "PLIVOR", grownRight({13, 350, 47, 13}, 236), look::font(12), look::teal());
    Label7 = makeLabel(area, "Label7", {120, 352, 30, 11}, look::font(12), look::teal());
    Label7->hide();
    Label6 = makeLabel(area, "2003", grownRight({240, 352, 24, 11}, 332), look::font(12), look::teal());

    NEXT = makeButton(area, TButton::Kind::Push, sjis("ＮＥＸＴ"), {336, 349, 226, 44}, look::font(21, Bold),
                      look::navy());
    NEXT->setEnabled(false);

    SpeedButton1 = makeSpeedButton(area, "Return", {563, 344, 67, 30}, look::font(15, Bold), look::teal());
    SpeedButton1->setEnabled(false);
    BitBtn5 = makeSpeedButton(area, "Result", {563, 373, 67, 30}, look::font(15, Bold), look::teal());
    BitBtn5->setEnabled(false);
    BitBtn2 = makeSpeedButton(area, "CLOSE", {6, 370, 79, 32}, look::font(15, Bold), look::fuchsia());
    BitBtn1 = makeSpeedButton(area, "OPEN", {89, 370, 79, 32}, look::font(15, Bold), look::purple());
    Clear = makeSpeedButton(area, "CLEAR", {172, 370, 79, 32}, look::font(15, Bold), look::teal());
    Clear->setEnabled(false);
    Button3 = makeSpeedButton(area, "Listen!", {255, 370, 79, 32}, look::font(15, Bold), look::teal());

    QWidget* tabOrder[] = {Btn1, Btn2, Btn3, Btn4, Btn5, Btn6, Btn7, NEXT, Btn8, ComboBox1};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The menu bar's own items are placed at once; the items of their menus when
// a menu first opens, or by fillMenus.
void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    auto menu = [bar](const char* utf8Caption) { return new TMenuItem(bar, sjis(utf8Caption), true); };
    auto item = [](TMenuItem* parent, const char* utf8Caption) {
        return new TMenuItem(*parent, sjis(utf8Caption), false);
    };
    auto submenu = [](TMenuItem* parent, const char* utf8Caption) {
        return new TMenuItem(*parent, sjis(utf8Caption), true);
    };

    File = menu("ファイル(&F)");
    Open1 = item(File, "開く (&O)");
    R1 = item(File, "結果 (&R)");
    N4 = item(File, "自動再生停止");
    N3 = item(File, "リスト順");
    N3->setChecked(true);
    N6 = item(File, "毎回並べ替える (&D)");
    N5 = item(File, "学習の記録をとらない (&N)");
    Close1 = item(File, "閉じる(&C)");
    History1 = item(File, "学習の記録 (&L)");
    Review1 = item(File, "今日の復習 (&T)");
    Retention1 = item(File, "復習の設定 (&S)...");
    JoinClass1 = item(File, "クラスに参加 (&J)…");
    LeaveClass1 = item(File, "クラスから抜ける (&Q)");
    ClassFiles1 = item(File, "クラスの問題 (&P)");
    ClassRecord1 = item(File, "クラスの記録 (&G)");

    Edit1 = menu("編集(&E)");
    Edit2 = item(Edit1, "編集 (&E)");

    Font2 = menu("フォント(&F)");
    N1 = submenu(Font2, "和文サイズ");
    N121 = item(N1, "12");
    N141 = item(N1, "14");
    N161 = item(N1, "16");
    N181 = item(N1, "18");
    N201 = item(N1, "20");
    N2 = submenu(Font2, "英文サイズ");
    N122 = item(N2, "12");
    N142 = item(N2, "14");
    N162 = item(N2, "16");
    N171 = item(N2, "18");
    N202 = item(N2, "20");
    Font1 = item(Font2, "フォント (&F)");

    Help1 = menu("ヘルプ(&H)");
    Help2 = item(Help1, "ヘルプ(&H)");
    About1 = item(Help1, "バージョン情報(&A)");
}

void TForm1::fillMenus()
{
    for (TMenuItem* menu : {File, Edit1, Font2, Help1})
        menu->fillSubmenus();
}
