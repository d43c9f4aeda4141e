// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's controls: places, captions, fonts, colours and tab order.
#include "form2.h"

#include "drill/results.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds the window's controls in one pass and later fits the clock labels to their text.
// createControls lets the memo take all height above a fixed panel, whose labels and buttons stand
// at fixed pixel positions. fitClockLabels measures the text the two labels hold when it runs, so
// it has an effect only on text set before the call.
constexpr int kClientWidth = 463;
constexpr int kClientHeight = 459;
constexpr int kPanelHeight = 79;
constexpr int kTimeLeft = 165;
// Free pixels kept between the two clock labels once the first one reaches past its usual space.
constexpr int kClockGap = 6;

// The font is set before adjustSize, so the label is measured in the font it is drawn with.
TLabel* panelLabel(QWidget* panel, const std::string& caption, int left, int top, const QFont& font,
                   const QColor& colour)
{
    auto* label = new TLabel(panel, caption);
    label->setFont(font);
    label->setFontColour(colour);
    label->move(left, top);
    label->adjustSize();
    return label;
}

TButton* panelButton(QWidget* panel, const std::string& caption, const QRect& geometry)
{
    auto* button = new TButton(panel, TButton::Kind::Push, caption);
    button->setGeometry(geometry);
    return button;
}

// The icon comes from the button's own style, so it follows the look the program runs with.
void setPicture(TButton* button, QStyle::StandardPixmap picture)
{
    button->setIcon(button->style()->standardIcon(picture));
}

} // namespace

void TForm2::createControls()
{
    move(335, 102);
    resize(kClientWidth, kClientHeight);
    setFont(look::font(12));

    Memo1 = new TMemo(client());
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the memo instead of typing a tab character, so the keyboard can reach the
    // buttons.
    Memo1->setTabChangesFocus(true);

    Panel1 = new QWidget(client());
    Panel1->setFixedHeight(kPanelHeight);
    // The window is made no narrower than the panel's buttons.
    Panel1->setMinimumWidth(kClientWidth);

    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch of 1 gives the memo all height the panel leaves: in a client area 459 high it
    // gets 459 - 79 = 380.
    column->addWidget(Memo1, 1);
    column->addWidget(Panel1);

    const QFont clockFont = look::font(15);
    Label1 = panelLabel(Panel1, sjis("結果発表"), 15, 22, look::font(15, look::Bold), look::navy());
    Label2 = panelLabel(Panel1, std::string(Results::DateBeforeFirstTick), 92, 22, clockFont, look::lime());
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3 = panelLabel(Panel1, std::string(Results::TimeBeforeFirstTick), kTimeLeft, 22, clockFont, look::lime());

    // The right-hand column ends at 377 + 79 = 456, inside the panel's minimum width of 463; the
    // lower row ends at 47 + 31 = 78, inside its height of 79.
    BitBtn2 = panelButton(Panel1, sjis("結果保存"), {377, 14, 79, 31});
    setPicture(BitBtn2, QStyle::SP_DialogSaveButton);
    BitBtn1 = panelButton(Panel1, sjis("閉じる(&C)"), {377, 47, 79, 31});
    setPicture(BitBtn1, QStyle::SP_DialogCloseButton);

    // Hidden from the start; Tab skips a hidden control, so its place in the tab order below does
    // no harm.
    Memo2 = new TMemo(Panel1);
    Memo2->setGeometry(7, 3, 433, 17);
    Memo2->hide();

    Button1 = panelButton(Panel1, sjis("誤答のやり直し"), {7, 47, 209, 31});
    Button1->setEnabled(false);
    Button2 = panelButton(Panel1, "Clear", {298, 47, 77, 31});
    BitBtn3 = panelButton(Panel1, sjis("誤答保存"), {219, 47, 79, 31});
    setPicture(BitBtn3, QStyle::SP_DialogSaveButton);
    BitBtn3->setEnabled(false);

    // Only the retry button points with a hand on this window.
    for (TButton* button : {BitBtn2, BitBtn1, Button2, BitBtn3})
        button->unsetCursor();

    // The tab order differs from the order of creation. Each call places one control right after
    // the one before it, so the pairs are linked from front to back, once all the controls exist.
    QWidget* const tabOrder[] = {Memo1, BitBtn2, BitBtn1, Memo2, Button1, Button2, BitBtn3};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Only set up here, for one tick a second; it does not run until it is started elsewhere.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
}

void TForm2::fitClockLabels()
{
    // Both labels are resized first, because the move below reads the new right edge. QRect's
    // right() is the last pixel inside, hence the + 1: from left 92, a date 60 wide gives 151 + 1
    // + 6 = 158 and the time stays at 165, while one 90 wide gives 181 + 1 + 6 = 188.
    Label2->adjustSize();
    Label3->adjustSize();
    // A date wider than the layout's space (a long regional format, a wider
    // face) pushes the time to the right instead of drawing over it.
    Label3->move(std::max(kTimeLeft, Label2->geometry().right() + 1 + kClockGap), Label3->y());
}
