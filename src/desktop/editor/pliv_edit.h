// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "authoring/exercises.h"
#include "editing/editing.h"
#include "toolkit/t_form.h"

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
class TMenuItem;

// The question editor's window: one record of the edited question file at a
// time, in edit boxes. A click becomes one operation of the Editing it holds,
// and render() draws the Editing into the controls; the dialogs are the
// window's own.
class TPlivEdit : public TForm {
    Q_OBJECT
public:
    explicit TPlivEdit(Platform& platform);

    // Before the program ends: offers to save changes never saved; false when
    // the user cancels.
    bool canClose();
    // The record number, "/" and the record count share the bevel: numbers
    // that fit the layout's boxes stand there; longer ones are set side by
    // side in the middle of the bevel, in a smaller font when the bevel needs
    // it, so that no digit goes under "PlivEdit ver 2.3". render() calls it
    // whenever it writes the counters.
    void placeCounters();

    // The question file being edited.
    Editing& editing() { return editing_; }
    const Editing& editing() const { return editing_; }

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
    TButton* DeleteButton; // 削除: takes the record on screen out of the file
    QLabel* VoiceVerdictLabel; // whether the voice file the record names can be played

    // The voice strip at the bottom.
    TButton* MakeVoiceButton; // 音声作成: a voice for the record on screen
    TButton* MakeAllVoicesButton; // 全問の音声作成: voices for every record without one
    QComboBox* VoiceAccentBox; // US or UK English
    QSpinBox* VoiceSpeedBox; // words per minute

    // The menu bar: teaching material, lists in and handouts out.
    TMenuItem* MaterialMenu; // 教材
    TMenuItem* ImportListItem; // 一覧の取り込み: records from a list of sentence pairs
    TMenuItem* WorksheetPdfItem; // プリントを PDF に: the records as a worksheet in a PDF file
    TMenuItem* PrintItem; // プリントを印刷: the worksheet through the print dialog
    TMenuItem* MoodleItem; // Moodle 用 XML: the records as Moodle ordering questions

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The check strip and the voice strip add this much height below the
    // 671 x 363 layout.
    static constexpr int kCheckStripHeight = 52;
    static constexpr int kVoiceStripHeight = 34;

    void createControls();
    void createCheckStrip();
    void createVoiceStrip();
    void createMenu();
    void bindHandlers();

    // The one place where the controls follow the Editing.
    void render();
    void renderBoxes();

    // Files
    void BitBtn2Click();
    bool saveList();
    bool offerToSaveChanges();
    // Before the boxes are refilled or the program ends: offers to store text
    // typed into the boxes and not stored; false when the author cancels.
    bool offerToStoreTypedText();
    void DeleteClick();

    // The split
    void SpeedButton2Click();

    // Answerability, as the author types
    void showRecordVerdict();
    void showVoiceVerdict();

    // Voices
    void MakeVoiceClick();
    void MakeAllVoicesClick();
    // Voices for these records, one after another off the GUI thread.
    void makeVoices(const std::vector<int>& records);
    // False when the voice file exists and the author keeps it.
    bool mayWriteVoice(const std::string& path);
    void nameVoice(const Editing::VoicePlan& plan);

    // Teaching material
    void ImportListClick();
    // Voices for the records a list added, from the first of them.
    void makeImportedVoices(int firstRecord);
    void WorksheetPdfClick();
    void PrintClick();
    void MoodleClick();
    // The records the quiz can answer, as exercises to hand out; throws when
    // there are none.
    authoring::Exercises exercisesToHandOut() const;
    // The file's title line, or its name, or a word for a file never saved; UTF-8.
    std::string materialTitle() const;
    // Where a file written from the question file is proposed: beside it, with
    // this extension.
    std::string besideQuestionFile(const std::string& extension) const;
    // Tells the author what was written where (nothing for a printed
    // worksheet, which the printer shows) and which records were left out.
    void reportWritten(const QString& written, const std::vector<authoring::ExerciseFault>& faults);

    // The record boxes in the order of the record's fields.
    std::array<TEdit*, question::RecordLines> recordBoxes() const;
    // Reads every record box first, so that text a box refuses stops a command
    // before it has changed anything.
    RecordTexts recordTexts() const;

    Editing editing_;
    // How many writes of each box the controls show: the title, the record
    // boxes in field order, the marking line.
    uint32_t titleWritesDrawn_ = 0;
    std::array<uint32_t, question::RecordLines> fieldWritesDrawn_{};
    uint32_t markingWritesDrawn_ = 0;
    // The file the caption names, and the count of unanswerable records shown.
    std::optional<std::string> captionFileDrawn_;
    int unanswerableDrawn_ = -1;
    // While render() writes the boxes, the verdicts on them wait for the last one.
    bool drawingBoxes_ = false;
    // The voice and speed chosen in the voice strip, for this session.
    SpeechStyle speechStyle_;
};
