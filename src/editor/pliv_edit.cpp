// SPDX-License-Identifier: GPL-3.0-or-later
#include "pliv_edit.h"

#include "toolkit/t_button.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"

#include <QComboBox>
#include <QSpinBox>

// Builds the editor window, connects its controls and prepares an empty list with one blank record
// to show. The handlers are bound before FormCreate() fills the boxes, so the text changes it
// causes already reach the verdict methods. Commands read the record boxes through recordTexts()
// and empty them through clearBoxes(), both relying on the single field order in recordBoxes().
TPlivEdit::TPlivEdit(Platform& platform) : TForm(platform, "PlivEdit  ")
{
    createControls();
    createCheckStrip();
    createVoiceStrip();
    // The two strips extend the layout's height: 363 + 52 + 34 gives a client area of 671 x 449.
    setFixedClientSize(671, 363 + kCheckStripHeight + kVoiceStripHeight);
    centreOnScreen();
    bindHandlers();
    FormCreate();
}

void TPlivEdit::bindHandlers()
{
    bind(BitBtn1, [this] { BitBtn1Click(); });
    bind(BitBtn2, [this] { BitBtn2Click(); });
    bind(BitBtn3, [this] { BitBtn3Click(); });
    bind(BitBtn4, [this] { BitBtn4Click(); });
    bind(BitBtn5, [this] { BitBtn5Click(); });
    bind(BitBtn6, [this] { BitBtn6Click(); });
    bind(BitBtn7, [this] { BitBtn7Click(); });
    bind(BitBtn8, [this] { BitBtn8Click(); });
    bind(BitBtn9, [this] { BitBtn9Click(); });
    bind(BitBtn10, [this] { BitBtn10Click(); });
    bind(Label4, [this] { Label4Click(); });
    bind(SpeedButton1, [this] { SpeedButton1Click(); });
    bind(SpeedButton2, [this] { SpeedButton2Click(); });
    bind(NextUnanswerableButton, [this] { NextUnanswerableClick(); });
    bind(MakeVoiceButton, [this] { MakeVoiceClick(); });
    bind(MakeAllVoicesButton, [this] { MakeAllVoicesClick(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { showVoiceVerdict(); });
    // Only index 1 means British; every other index, including Qt's -1 for no selection, gives
    // American.
    connect(VoiceAccentBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { speechStyle_.accent = index == 1 ? SpeechAccent::British : SpeechAccent::American; });
    connect(VoiceSpeedBox, &QSpinBox::valueChanged, this,
            [this](int wordsPerMinute) { speechStyle_.wordsPerMinute = wordsPerMinute; });
    // Typing, a record shown and a split all change these boxes.
    for (TEdit* joined : {Edit3, Edit12, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        connect(joined, &QLineEdit::textChanged, this, [this] { showRecordVerdict(); });
}

void TPlivEdit::FormCreate()
{
    EditList.clear();
    platform().random.seed(static_cast<uint32_t>(platform().clock.millisecondsSinceEpoch() / 1000));
    EditFileName.clear();
    padToOneRecord();
    EditPos = 1;
    unanswerable_.checkAll();
    showFileVerdict();
    ShowRecord();
}

void TPlivEdit::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    FormShow();
}

void TPlivEdit::FormShow()
{
    Edit1->setFocus();
}

// Closing only hides: the list, the position and the boxes wait for the next showing.
void TPlivEdit::BitBtn1Click()
{
    hide();
}

std::array<TEdit*, question::RecordLines> TPlivEdit::recordBoxes() const
{
    // The position here is the line's offset within a record, so changing the order would store
    // texts in the wrong fields.
    return {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
}

TPlivEdit::RecordTexts TPlivEdit::recordTexts() const
{
    RecordTexts texts;
    const auto boxes = recordBoxes();
    for (size_t field = 0; field < boxes.size(); ++field)
        texts[field] = boxes[field]->textBytes();
    return texts;
}

void TPlivEdit::clearBoxes()
{
    for (TEdit* box : recordBoxes())
        box->setTextBytes({});
    // The marking line is not part of a record, so recordBoxes() leaves it out and it is emptied
    // separately.
    Edit13->setTextBytes({});
}

// A new list, and a file shorter than a title and one record, get empty lines
// up to that size, so that there is always a record to show.
void TPlivEdit::padToOneRecord()
{
    // The minimum is 1 + 11 = 12 lines: an empty list gains 12 and a 5-line file gains 7, while
    // longer lists stay as they are.
    while (EditList.count() < 1 + question::RecordLines)
        EditList.append("");
}
