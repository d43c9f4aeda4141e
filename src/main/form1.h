#pragma once

#include "data/line_list.h"
#include "data/question_file.h"
#include "toolkit/t_form.h"

#include <QFont>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

class QFrame;
class QKeyEvent;
class TAboutBox;
class TButton;
class TComboBox;
class TForm2;
class TLabel;
class TMenuItem;
class TPlivEdit;

// The main quiz window. Its controls keep the names of the window layout; much
// of the drill's state lives in their captions and enabled flags.
//
// The methods are spread over one file per job:
//   form1.cpp           creation, the other windows, closing
//   form1_layout.cpp    controls, fonts, colours and the menu
//   form1_drill.cpp     OPEN, START/NEXT, posing, the end of a drill, the question limit
//   form1_answer.cpp    the piece buttons, the sentence end, CLEAR, Return, judging
//   form1_voice.cpp     Listen! and the automatic voice
//   form1_fonts.cpp     the font menu
//   form1_commands.cpp  VER, HELP, the editor, Result, CLOSE
//   form1_keys.cpp      playing by keyboard: piece keys, Enter, Backspace, Escape
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(Platform& platform);
    ~TForm1() override;

    // The other windows, created after this one: at once, or later by
    // createThem, which this window calls the first time it needs one of them.
    void attach(TAboutBox& aboutBox, TForm2& form2, TPlivEdit& plivEdit);
    void createOthersWhenNeeded(std::function<void()> createThem);

    // Controls.
    TLabel* Label1;   // Japanese sentence, file title, end-of-drill messages
    TLabel* Label2;   // the answer being built
    TLabel* Label4;   // English sentence, then the verdict
    TLabel* soumon;   // records in the file
    TLabel* monsu;    // questions asked
    TLabel* seikai;   // right answers
    TLabel* pst;      // percentage right
    TLabel* Label5;   // "%"
    TLabel* Label8;   // wrong answers
    TButton* Button1; // VER
    TButton* Button2; // HELP
    TComboBox* ComboBox1; // question-count limit
    TButton* BitBtn3; // Edit (hidden)
    TButton* BitBtn4; // Font (hidden)
    QFrame* Bevel2;
    TButton* Btn1;
    TButton* Btn2;
    TButton* Btn3;
    TButton* Btn4;
    TButton* Btn5;
    TButton* Btn6;
    TButton* Btn8;
    TButton* Btn7;    // sentence end
    QFrame* Bevel3;
    QFrame* Bevel1;
    TLabel* Label3;   // status line: file title
    TLabel* Label7;   // hidden copy of the English sentence
    TLabel* Label6;   // status line: voice file name
    TButton* NEXT;
    QFrame* Bevel4;
    TButton* SpeedButton1; // Return
    TButton* BitBtn5; // Result
    TButton* BitBtn2; // CLOSE
    TButton* BitBtn1; // OPEN
    TButton* Clear;
    TButton* Button3; // Listen!

    // Menu.
    TMenuItem* File;
    TMenuItem* Open1;
    TMenuItem* R1;
    TMenuItem* N4;    // checked: no automatic voice
    TMenuItem* N3;    // checked: list order; unchecked: random order
    TMenuItem* Close1;
    TMenuItem* Edit1;
    TMenuItem* Edit2;
    TMenuItem* Font2;
    TMenuItem* N1;
    TMenuItem* N121;
    TMenuItem* N141;
    TMenuItem* N161;
    TMenuItem* N181;
    TMenuItem* N201;
    TMenuItem* N2;
    TMenuItem* N122;
    TMenuItem* N142;
    TMenuItem* N162;
    TMenuItem* N171;
    TMenuItem* N202;
    TMenuItem* Font1;
    TMenuItem* Help1;
    TMenuItem* Help2;
    TMenuItem* About1;

    // Drill.
    void BitBtn1Click();
    // What OPEN does once its dialog has been confirmed with this path.
    void openQuestionFile(const std::string& path);
    void ResetScore();
    void NEXTClick();
    int32_t NextLayout();
    void RotateRecord();
    void ComboBox1Change();
    void N3Click();

    // Answers and judging.
    void Btn1Click();
    void Btn2Click();
    void Btn3Click();
    void Btn4Click();
    void Btn5Click();
    void Btn6Click();
    void Btn8Click();
    void Btn7Click();
    void ClearClick();
    void SpeedButton1Click();

    // Voice.
    void Button3Click();
    void N4Click();

    // Fonts.
    void N121Click();
    void N141Click();
    void N161Click();
    void N181Click();
    void N201Click();
    void N122Click();
    void N177();
    void N162Click();
    void N171Click();
    void N202Click();
    void fontS();
    void BitBtn4Click();

    // Small commands.
    void Button1Click();
    void Button2Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn5Click();

    LineList QuestionList;
    std::string FileName;
    int32_t ActiveLines = 0;
    int32_t RemainingCount = 0;
    int32_t PickedIndex = 0;
    int32_t RecordStart = 0;
    int32_t AskedCount = 0;
    int32_t CorrectCount = 0;
    int32_t WrongCount = 0;
    int32_t EnglishFontSize = 16;
    int32_t LayoutA = 5781;
    int32_t LayoutB = 1275;
    std::string SentenceStart;
    std::string LogLine;
    std::string VoiceFile;
    std::string JapaneseText;

protected:
    void FormClose() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void buildLayout();
    void buildMenu();
    void bindHandlers();
    void setUpKeyboardPlay();

    void PoseQuestion();
    void EndDrill();
    void PrepareVoice();
    void JudgeAnswer();
    void applyQuestionLimit();
    void pressPiece(TButton* piece);
    void showPercentage();
    void setJapaneseSize(int points);
    void setEnglishSize(int points);
    void appendToLog(const std::vector<std::string>& lines);
    void appendSummary();
    std::array<TButton*, 8> answerButtons() const;
    bool posedRecordStillInList() const;
    TAboutBox& aboutBox();
    TForm2& form2();
    TPlivEdit& plivEdit();
    void createOthersIfNeeded();

    std::array<TButton*, question::ChoiceCount> piecesByGridPlace() const;
    bool playKey(const QKeyEvent& event);
    bool pressByKey(TButton* button);
    void takeBackPiece();
    void keepFocusForQuiz(QWidget* from, QWidget* to);
    bool limitBoxHolds(const QWidget* widget) const;

    // Null until the other windows exist.
    TAboutBox* aboutBox_ = nullptr;
    TForm2* form2_ = nullptr;
    TPlivEdit* plivEdit_ = nullptr;
    std::function<void()> createOthers_;

    // The font the font dialog opens with: the one last confirmed there.
    QFont fontDialogFont_;
    // The eleven lines of the question on screen, as they were when it was posed.
    std::vector<std::string> posedRecord_;
    // Whether the question on screen has already left the drill.
    bool posedRecordRotated_ = false;
    // Where the question on screen stood in the list when it was posed.
    int32_t posedRecordStart_ = 0;
    // A voice that failed to start while a question was posed; reported once
    // the question is completely on screen.
    std::exception_ptr pendingVoiceError_;

    // A piece pressed in the attempt on screen, with the answer as it was
    // before: Backspace takes the last one back.
    struct PiecePress {
        std::string answerBefore;
        TButton* piece;
    };
    // Emptied whenever the attempt starts afresh or is completed.
    std::vector<PiecePress> piecePresses_;
    // Watches where the focus goes, to keep it out of the question-count box
    // when a button under it is disabled.
    QMetaObject::Connection focusWatch_;
};
