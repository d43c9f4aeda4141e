// SPDX-License-Identifier: GPL-3.0-or-later
#include "pliv_edit.h"

#include "toolkit/t_button.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QComboBox>
#include <QSpinBox>

TPlivEdit::TPlivEdit(Platform& platform) : TForm(platform, "PlivEdit  ")
{
    createControls();
    createCheckStrip();
    createVoiceStrip();
    createMenu();
    setFixedClientSize(671, 363 + kCheckStripHeight + kVoiceStripHeight);
    centreOnScreen();
    bindHandlers();
    platform.random.seed(static_cast<uint32_t>(platform.clock.millisecondsSinceEpoch() / 1000));
    editing_.setChangeHandler([this] { render(); });
    render();
}

// Every control of the window and what it does.
void TPlivEdit::bindHandlers()
{
    bind(BitBtn1, [this] { hide(); }); // 閉じる: the list, the position and the boxes wait for the next showing
    bind(BitBtn2, [this] { BitBtn2Click(); }); // 開く
    bind(BitBtn3, [this] { saveList(); }); // 保存
    bind(BitBtn4, [this] { // 進む
        if (offerToStoreTypedText())
            editing_.goToNext();
    });
    bind(BitBtn8, [this] { // 戻る
        if (offerToStoreTypedText())
            editing_.goToPrevious();
    });
    bind(BitBtn7, [this] { // 最後
        if (offerToStoreTypedText())
            editing_.goToLast();
    });
    bind(BitBtn5, [this] { editing_.storeOverRecord(recordTexts()); }); // 変更
    bind(BitBtn6, [this] { editing_.addAsNewRecord(recordTexts()); }); // 追加
    bind(BitBtn9, [this] { editing_.clearBoxes(); }); // クリア
    bind(BitBtn10, [this] { editing_.moveToEnd(); }); // 移動
    bind(Label4, [this] { editing_.setTitle(Edit1->textBytes()); }); // タイトル
    bind(SpeedButton2, [this] { SpeedButton2Click(); }); // 編集
    bind(SpeedButton1, [this] { // 切分け
        editing_.splitMarkedLine(Edit13->textBytes(), [this] { return platform().random.next(); });
    });
    bind(NextUnanswerableButton, [this] { // 次の要確認問題へ
        if (offerToStoreTypedText())
            editing_.goToNextUnanswerable();
    });
    bind(DeleteButton, [this] { DeleteClick(); }); // 削除
    bind(MakeVoiceButton, [this] { MakeVoiceClick(); }); // 音声作成
    bind(MakeAllVoicesButton, [this] { MakeAllVoicesClick(); }); // 全問の音声作成
    bind(ImportListItem, [this] { ImportListClick(); }); // 教材 → 一覧の取り込み
    bind(WorksheetPdfItem, [this] { WorksheetPdfClick(); }); // 教材 → プリントを PDF に
    bind(PrintItem, [this] { PrintClick(); }); // 教材 → プリントを印刷
    bind(MoodleItem, [this] { MoodleClick(); }); // 教材 → Moodle 用 XML
    connect(Edit2, &QLineEdit::textChanged, this, [this] {
        if (!drawingBoxes_)
            showVoiceVerdict();
    });
    connect(VoiceAccentBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { speechStyle_.accent = index == 1 ? SpeechAccent::British : SpeechAccent::American; });
    connect(VoiceSpeedBox, &QSpinBox::valueChanged, this,
            [this](int wordsPerMinute) { speechStyle_.wordsPerMinute = wordsPerMinute; });
    // Typing, a record shown and a split all change these boxes.
    for (TEdit* joined : {Edit3, Edit12, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        connect(joined, &QLineEdit::textChanged, this, [this] {
            if (!drawingBoxes_)
                showRecordVerdict();
        });
}

void TPlivEdit::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Edit1->setFocus();
}

// 編集: the English sentence into the marking line, where the marks are typed.
void TPlivEdit::SpeedButton2Click()
{
    editing_.markUp(Edit3->textBytes());
    Edit13->setFocus();
}

std::array<TEdit*, question::RecordLines> TPlivEdit::recordBoxes() const
{
    return {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
}

RecordTexts TPlivEdit::recordTexts() const
{
    RecordTexts texts;
    const auto boxes = recordBoxes();
    for (size_t field = 0; field < boxes.size(); ++field)
        texts[field] = boxes[field]->textBytes();
    return texts;
}
