// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's controls: positions, fonts, colours, hints, pictures and
// tab order. The behaviour lives in the other pliv_edit_*.cpp files.
#include "pliv_edit.h"

#include "toolkit/cursors.h"
#include "toolkit/display_text.h"
#include "toolkit/fitting_font.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStyle>

namespace {

// Builds the editor window's controls at fixed pixel positions and fits the record counters to
// their numbers. The create methods put widgets into the client area, with the check strip under
// the boxes and the voice strip under that, and a menu into the menu bar. They fill the pointers
// the rest of TPlivEdit works through, so they must have run before render() draws.
// placeCounters() runs again each time render() has set the two counter captions, and it measures
// against controls that createControls() made.
constexpr int kLabelPixels = 12;
constexpr int kBoxPixels = 15;
// Both the counters' first font and the size placeCounters() tries before any other come from this
// value.
constexpr int kCounterPixels = 21;
// The layout's places of the record number, the "/" and the record count.
constexpr QRect kNumberBox(421, 227, 36, 21);
// The slash keeps this size and top in both placements of placeCounters(); only its left edge
// moves.
constexpr QRect kSlashBox(458, 229, 9, 16);
constexpr QRect kCountBox(474, 227, 36, 21);

// A record box: bold black text; a tab stop unless said otherwise.
TEdit* recordBox(QWidget* parent, const QRect& geometry)
{
    // The parent owns the widget, as with the other helpers here, so the pointers kept in members
    // must not be deleted separately.
    auto* box = new TEdit(parent);
    box->setGeometry(geometry);
    box->setFont(look::font(kBoxPixels, look::Bold));
    look::setTextColour(box, look::black());
    return box;
}

TLabel* fieldLabel(QWidget* parent, const char* utf8Caption, const QRect& geometry)
{
    auto* label = new TLabel(parent, sjis(utf8Caption));
    label->setGeometry(geometry);
    label->setFont(look::font(kLabelPixels));
    label->setFontColour(look::teal());
    return label;
}

TLabel* counterLabel(QWidget* parent, const QRect& geometry)
{
    // The asterisks stand until the first render() sets the record number and count.
    auto* label = new TLabel(parent, "***");
    label->setGeometry(geometry);
    // Right alignment keeps the last digit in place as a number grows: the number box ends at 421
    // + 36 = 457, just before the slash at 458.
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setFont(look::font(kCounterPixels, look::Bold));
    label->setFontColour(look::navy());
    return label;
}

TButton* button(QWidget* parent, TButton::Kind kind, const char* utf8Caption, const QRect& geometry,
                const char* utf8Hint = nullptr)
{
    // The caption goes through sjis() because the button takes code page bytes, while the tool tip
    // is a QString and is decoded from UTF-8 directly.
    auto* result = new TButton(parent, kind, sjis(utf8Caption));
    result->setGeometry(geometry);
    if (utf8Hint)
        result->setToolTip(QString::fromUtf8(utf8Hint));
    return result;
}

// Clicking still focuses the control, but Tab passes it by.
void keepOutOfTabOrder(QWidget* widget)
{
    widget->setFocusPolicy(Qt::ClickFocus);
}

void setPicture(TButton* target, QStyle::StandardPixmap picture)
{
    target->setIcon(target->style()->standardIcon(picture));
    target->setIconSize(QSize(16, 16));
}

} // namespace

void TPlivEdit::createControls()
{
    QWidget* area = client();
    // Qt hands the window's font down to child widgets that set none of their own; the record
    // boxes and labels below do set theirs.
    setFont(look::font(12));

    Edit2 = recordBox(area, {43, 14, 617, 23});
    Label5 = fieldLabel(area, "和文", {9, 24, 24, 12});
    Edit3 = recordBox(area, {43, 42, 617, 23});
    Label6 = fieldLabel(area, "英文", {9, 53, 24, 12});

    Edit13 = recordBox(area, {43, 70, 617, 23});
    // Replaces the black that recordBox() has just set.
    look::setTextColour(Edit13, look::green());
    Edit13->setTextBytes(sjis(" /を適当な位置に挿入して下さい。最後は | を入れます。"));
    Edit13->setToolTip(QStringLiteral("\"/\"を適当な位置に挿入最後は \"| \"を入れます。"));
    keepOutOfTabOrder(Edit13);
    // Hidden from the start; render() shows the box when the screen's markingLineShown asks for
    // it.
    Edit13->hide();
    Label8 = fieldLabel(area, "編集", {9, 79, 24, 12});

    Edit12 = recordBox(area, {43, 98, 321, 23});
    Label10 = fieldLabel(area, "文頭", {9, 107, 24, 12});
    Edit4 = recordBox(area, {43, 126, 322, 23});
    Label7 = fieldLabel(area, "1-7", {9, 135, 18, 12});
    Edit5 = recordBox(area, {43, 154, 322, 23});
    Edit6 = recordBox(area, {43, 182, 322, 23});
    Edit7 = recordBox(area, {43, 210, 322, 23});
    Edit8 = recordBox(area, {42, 238, 322, 23});
    Edit9 = recordBox(area, {43, 266, 322, 23});
    Edit10 = recordBox(area, {43, 294, 322, 23});
    Edit11 = recordBox(area, {43, 322, 613, 23});
    Label9 = fieldLabel(area, "文末", {9, 332, 24, 12});

    const auto speed = TButton::Kind::Speed;
    const auto push = TButton::Kind::Push;
    SpeedButton2 = button(area, speed, "編集", {411, 110, 76, 28}, "英文を  / で区切ってください。");
    SpeedButton1 = button(area, speed, "切分け", {497, 110, 76, 28}, "英文を選択枝に分けます。");
    BitBtn10 = button(area, push, "移動 (&M)", {582, 110, 76, 28}, "この問題をファイルの末尾へ");
    BitBtn5 = button(area, push, "変更 (&H)", {411, 148, 76, 28});
    BitBtn6 = button(area, push, "追加 (&T)", {497, 148, 76, 28});
    BitBtn9 = button(area, push, "クリア (&K)", {582, 148, 76, 28}, "画面消去");
    BitBtn7 = button(area, push, "最後 (&L)", {411, 186, 76, 28}, "ファイル末尾の問題を表示");
    BitBtn8 = button(area, push, "戻る (&B)", {497, 186, 76, 28});
    BitBtn4 = button(area, push, "進む (&F)", {582, 186, 76, 28});

    // Made before the counters, so that they stack above the frame. Its geometry is also the room
    // placeCounters() centres in when the numbers outgrow their layout boxes.
    Bevel1 = new QFrame(area);
    Bevel1->setGeometry(412, 221, 107, 31);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Label1 = counterLabel(area, kNumberBox);
    Label3 = new TLabel(area, "/");
    Label3->setGeometry(kSlashBox);
    Label3->setFont(look::font(16, look::Bold));
    Label3->setFontColour(look::windowText());
    Label2 = counterLabel(area, kCountBox);

    StaticText1 = new TLabel(area, " PlivEdit ver 2.3");
    StaticText1->setGeometry(525, 230, 127, 19);
    StaticText1->setFont(look::font(15, look::Bold));
    StaticText1->setFontColour(look::aqua());
    StaticText1->setBackground(look::green());

    BitBtn2 = button(area, push, "開く (&O)", {410, 258, 76, 28});
    BitBtn3 = button(area, push, "保存 (&S)", {497, 258, 76, 28});
    BitBtn1 = button(area, push, "閉じる(&C)", {582, 258, 76, 28});

    Edit1 = recordBox(area, {446, 291, 211, 23});
    // Tab passes the title by, but setFocus() still reaches it, as BitBtn2Click() does after
    // opening a file.
    keepOutOfTabOrder(Edit1);
    Label4 = fieldLabel(area, "タイトル", {398, 300, 39, 12});
    Label4->setCursor(handPointCursor());
    Label4->setToolTip(QStringLiteral("タイトルの追加・変更　ここをクリック"));

    // BitBtn6 and BitBtn9 are left out of this list because they close the tab chain set below.
    for (TButton* notTabStop : {BitBtn10, BitBtn5, BitBtn7, BitBtn8, BitBtn4, BitBtn2, BitBtn3, BitBtn1})
        keepOutOfTabOrder(notTabStop);

    setPicture(BitBtn8, QStyle::SP_ArrowBack);
    setPicture(BitBtn4, QStyle::SP_ArrowForward);
    setPicture(BitBtn2, QStyle::SP_DialogOpenButton);
    setPicture(BitBtn3, QStyle::SP_DialogSaveButton);
    setPicture(BitBtn1, QStyle::SP_DialogCloseButton);

    QWidget* const tabOrder[] = {Edit2, Edit3, Edit12, Edit4,  Edit5,   Edit6,  Edit7,
                                 Edit8, Edit9, Edit10, Edit11, BitBtn6, BitBtn9};
    // Links neighbours pairwise, 12 calls for the 13 entries; i + 1 in the condition keeps the
    // last call from reading past the end.
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

// Needs the captions already set, since it measures their text. Short numbers get the layout's own
// places; otherwise both counters share one smaller font and the whole group is centred in Bevel1.
void TPlivEdit::placeCounters()
{
    const QFont layoutFont = look::font(kCounterPixels, look::Bold);
    if (laidOutWidth(layoutFont, Label1->text()) <= kNumberBox.width()
        && laidOutWidth(layoutFont, Label2->text()) <= kCountBox.width()) {
        // Font and places are set again even though createControls() set them, because an earlier,
        // longer number may have changed them.
        for (TLabel* counter : {Label1, Label2})
            counter->setFont(layoutFont);
        Label1->setGeometry(kNumberBox);
        Label3->setGeometry(kSlashBox);
        Label2->setGeometry(kCountBox);
        return;
    }
    constexpr int gap = 2;
    // Bevel1 is 107 wide from 412, so the room is 99 wide from 416.
    const QRect room = Bevel1->geometry().adjusted(4, 0, -4, 0);
    // Both numbers are fitted as one string so that they get the same font. They share 99 - 9 - 2
    // * 2 = 86 pixels, however unevenly the digits are split.
    const QFont font =
        fontFitting(layoutFont, Label1->text() + Label2->text(), room.width() - kSlashBox.width() - 2 * gap);
    const int number = laidOutWidth(font, Label1->text());
    const int count = laidOutWidth(font, Label2->text());
    const int height = QFontMetrics(font).height();
    const int top = room.top() + (room.height() - height) / 2;
    // With both numbers 40 wide, the group takes 40 + 2 + 9 + 2 + 40 = 93 pixels and starts at 416
    // + (99 - 93) / 2 = 419. The slash then lands at 461 and the count at 472, ending at 512,
    // inside the room's 515.
    int left = room.left() + (room.width() - (number + gap + kSlashBox.width() + gap + count)) / 2;
    for (TLabel* counter : {Label1, Label2})
        counter->setFont(font);
    Label1->setGeometry(left, top, number, height);
    left += number + gap;
    Label3->setGeometry(left, kSlashBox.top(), kSlashBox.width(), kSlashBox.height());
    left += kSlashBox.width() + gap;
    Label2->setGeometry(left, top, count, height);
}

// Below the layout: the verdict on the record in the boxes, then the count of
// the list's unanswerable records and the jump to the next one. Nothing here
// takes a place in the tab order.
void TPlivEdit::createCheckStrip()
{
    QWidget* area = client();
    // createVoiceStrip() repeats this number as the base of its own top, so the two must change
    // together.
    constexpr int top = 363;

    auto* rule = new QFrame(area);
    rule->setGeometry(0, top, 671, 2);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    RecordVerdictLabel = new QLabel(area);
    RecordVerdictLabel->setGeometry(9, top + 6, 653, 16);
    FileVerdictLabel = new QLabel(area);
    // Ends at 9 + 436 = 445, short of DeleteButton at 452; a longer verdict is cut by
    // showVerdict() instead of running under the button.
    FileVerdictLabel->setGeometry(9, top + 30, 436, 16);
    for (QLabel* label : {RecordVerdictLabel, FileVerdictLabel}) {
        // Left at Qt's default, a label guesses from the text whether it is rich text.
        label->setTextFormat(Qt::PlainText);
        // Font and geometry have to be in place before the first showVerdict(), which measures
        // with both.
        label->setFont(look::font(kLabelPixels));
    }

    // Enabled as made; render() switches it with the number of unanswerable records.
    NextUnanswerableButton =
        button(area, TButton::Kind::Push, "次の要確認問題へ", {538, top + 25, 120, 24}, "次の解答できない問題を表示");
    keepOutOfTabOrder(NextUnanswerableButton);
    DeleteButton =
        button(area, TButton::Kind::Push, "削除 (&D)", {452, top + 25, 76, 24}, "この問題をファイルから削除");
    keepOutOfTabOrder(DeleteButton);
}

// At the very bottom: the voice commands, the voice and the speed they speak
// with, and whether the record's voice file can be played. Nothing here takes
// a place in the tab order.
void TPlivEdit::createVoiceStrip()
{
    QWidget* area = client();
    const int top = 363 + kCheckStripHeight;

    auto* rule = new QFrame(area);
    rule->setGeometry(0, top, 671, 2);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    const auto push = TButton::Kind::Push;
    MakeVoiceButton =
        button(area, push, "音声作成", {9, top + 6, 76, 24}, "この問題の英文を読み上げて音声ファイルを作ります");
    MakeAllVoicesButton =
        button(area, push, "全問の音声作成", {89, top + 6, 110, 24}, "音声のない問題すべてに音声ファイルを作ります");

    VoiceAccentBox = new QComboBox(area);
    // Filling an empty combo box selects its first entry, so 米国英語 shows at first.
    VoiceAccentBox->addItems({QStringLiteral("米国英語"), QStringLiteral("英国英語")});
    VoiceAccentBox->setGeometry(205, top + 6, 84, 24);
    VoiceAccentBox->setToolTip(QStringLiteral("読み上げる声"));

    VoiceSpeedBox = new QSpinBox(area);
    // The range must come before the value: a new spin box stops at 99, so 150 set first would be
    // cut to 99. A value outside 80 to 300 is likewise moved to the nearer end.
    VoiceSpeedBox->setRange(80, 300);
    VoiceSpeedBox->setSingleStep(10);
    VoiceSpeedBox->setValue(speechStyle_.wordsPerMinute);
    VoiceSpeedBox->setSuffix(QStringLiteral(" 語/分"));
    VoiceSpeedBox->setGeometry(293, top + 6, 84, 24);
    VoiceSpeedBox->setToolTip(QStringLiteral("読み上げる速さ (1 分間の語数)"));

    VoiceVerdictLabel = new QLabel(area);
    VoiceVerdictLabel->setGeometry(385, top + 10, 277, 16);
    VoiceVerdictLabel->setTextFormat(Qt::PlainText);
    VoiceVerdictLabel->setFont(look::font(kLabelPixels));

    // The list type is spelled out because the controls are of different classes and the compiler
    // could not deduce a common one.
    for (QWidget* control :
         std::initializer_list<QWidget*>{MakeVoiceButton, MakeAllVoicesButton, VoiceAccentBox, VoiceSpeedBox}) {
        control->setFont(look::font(kLabelPixels));
        keepOutOfTabOrder(control);
    }
}

// Above the boxes: the teaching material made from the file and put into it.
void TPlivEdit::createMenu()
{
    // Has to exist before the first call of item(), which puts each entry into this menu's
    // submenu.
    MaterialMenu = new TMenuItem(menuBar(), sjis("教材(&E)"), true);
    const auto item = [this](const char* utf8Caption) {
        return new TMenuItem(MaterialMenu->submenu(), sjis(utf8Caption), false);
    };
    ImportListItem = item("一覧の取り込み (&I)...");
    WorksheetPdfItem = item("プリントを PDF に (&P)...");
    PrintItem = item("プリントを印刷 (&R)...");
    MoodleItem = item("Moodle 用 XML (&M)...");
}
