// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"
#include "data/question_file.h"
#include "toolkit/t_form.h"
#include "unanswerable_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class TButton;
class TEdit;
class TLabel;

// The question editor: one record of a question file at a time, in edit boxes,
// with commands to store, add, move and split records and to open and save the
// file. It works on its own copy of the file, EditList.
class TPlivEdit : public TForm {
    Q_OBJECT
public:
    explicit TPlivEdit(Platform& platform);

    // Line 0 the title, then records of 11 lines; never fewer than 12 lines.
    LineList EditList;
    // The file last opened or saved.
    std::string EditFileName;
    // First line of the record on screen: always 1 + 11k.
    int32_t EditPos = 1;

    // Before the program ends: offers to save changes never saved; false when
    // the user cancels.
    bool canClose();

    // Copies the record at EditPos into the boxes and updates the counters.
    void ShowRecord();

    // Controls, named as in the window's layout.
    TEdit* Edit1; // title
    TEdit* Edit2; // Japanese
    TEdit* Edit3; // English
    TEdit* Edit4; // Choice1 ... Edit10: Choice7
    TEdit* Edit5;
    TEdit* Edit6;
    TEdit* Edit7;
    TEdit* Edit8;
    TEdit* Edit9;
    TEdit* Edit10;
    TEdit* Edit11; // SentenceEnd
    TEdit* Edit12; // SentenceStart
    TEdit* Edit13; // the marking line of the split, not stored
    TLabel* Label1; // record number
    TLabel* Label2; // record count
    TLabel* Label3; // "/" between the counters
    TLabel* Label4; // "タイトル": a click stores the title
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* StaticText1;
    QFrame* Bevel1;
    TButton* SpeedButton1; // 切分け: split
    TButton* SpeedButton2; // 編集: mark up
    TButton* BitBtn1; // 閉じる: hide
    TButton* BitBtn2; // 開く: open
    TButton* BitBtn3; // 保存: save
    TButton* BitBtn4; // 進む: next record
    TButton* BitBtn5; // 変更: store over the record
    TButton* BitBtn6; // 追加: store as a new record
    TButton* BitBtn7; // 最後: last record
    TButton* BitBtn8; // 戻る: previous record
    TButton* BitBtn9; // クリア: empty the boxes
    TButton* BitBtn10; // 移動: move the record to the end

    // The check strip below the layout.
    QLabel* RecordVerdictLabel; // whether the boxes on screen make an answerable record
    QLabel* FileVerdictLabel; // how many records of the list cannot be answered
    TButton* NextUnanswerableButton; // 次の要確認問題へ: the next of those records
    QLabel* VoiceVerdictLabel; // whether the voice file the record names can be played

    // The voice strip at the bottom.
    TButton* MakeVoiceButton; // 音声作成: a voice for the record on screen
    TButton* MakeAllVoicesButton; // 全問の音声作成: voices for every record without one
    QComboBox* VoiceAccentBox; // US or UK English
    QSpinBox* VoiceSpeedBox; // words per minute

protected:
    void showEvent(QShowEvent* event) override;

private:
    using RecordTexts = std::array<std::string, question::RecordLines>;

    // The check strip and the voice strip add this much height below the
    // 671 x 363 layout.
    static constexpr int kCheckStripHeight = 52;
    static constexpr int kVoiceStripHeight = 34;

    // A voice about to be made for a record.
    struct VoicePlan {
        int record = 0;
        std::string englishUtf8;
        std::string path;
        std::string newJapaneseLine; // the line with "/name" added; empty when the record names its voice already
    };

    void createControls();
    void createCheckStrip();
    void createVoiceStrip();
    void bindHandlers();

    void FormCreate();
    void FormShow();
    void BitBtn1Click();

    // Files
    void BitBtn2Click();
    void BitBtn3Click();
    bool saveList();
    bool offerToSaveChanges();

    // Navigation
    int32_t lastRecordStart() const;
    void BitBtn4Click();
    void BitBtn8Click();
    void BitBtn7Click();

    // Record commands
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void Label4Click();

    // The split
    void SpeedButton2Click();
    void SpeedButton1Click();

    // Answerability
    void showRecordVerdict();
    void showFileVerdict();
    void NextUnanswerableClick();
    int recordOnScreen() const;
    void showVoiceVerdict();

    // Voices
    void MakeVoiceClick();
    void MakeAllVoicesClick();
    void requireSavedFile() const;
    std::vector<int> recordsWithoutVoice() const;
    // Nothing when the record's voice file exists and the author keeps it.
    std::optional<VoicePlan> planVoice(int record);
    void nameVoice(const VoicePlan& plan);

    // The record boxes in the order of the record's fields.
    std::array<TEdit*, question::RecordLines> recordBoxes() const;
    // Reads every record box first, so that text a box refuses stops a command
    // before it has changed anything.
    RecordTexts recordTexts() const;
    void clearBoxes();
    void padToOneRecord();

    // EditList holds changes that were never saved.
    bool unsavedChanges_ = false;
    UnanswerableRecords unanswerable_{EditList};
    // The voice and speed chosen in the voice strip, for this session.
    SpeechStyle speechStyle_;
};
