// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/drill_listener.h"
#include "toolkit/t_form.h"

#include <array>

class Drill;
class MainWindowLinks;
class QKeyEvent;
class TButton;
class TComboBox;
class TLabel;
class TMenuItem;

// The main quiz window: a view of the drill. Each control's handler makes one
// call on the drill, or on the links to the rest of the program (the other
// windows, the history's switch); whenever the drill has changed, render()
// draws it into the captions, colours and enabled flags.
//
// The controls keep the names of the window layout; the comments beside them
// are the legend of their roles. The methods are spread over one file per job:
//   form1.cpp           creation, the handlers of every control, closing
//   form1_render.cpp    the drill drawn into the controls
//   form1_layout.cpp    controls, fonts, colours and the menu
//   form1_fonts.cpp     the font menu
//   form1_keys.cpp      playing by keyboard: piece keys, Enter, Backspace, Escape
class TForm1 : public TForm, private DrillListener {
    Q_OBJECT
public:
    TForm1(Platform& platform, Drill& drill, MainWindowLinks& links);
    ~TForm1() override;

    // Places the items of every menu, which are otherwise placed as their
    // menu first opens.
    void fillMenus();

    // Controls.
    TLabel* Label1; // Japanese sentence, file title, end-of-drill messages
    TLabel* Label2; // the answer being built
    TLabel* Label4; // English sentence, then the verdict
    TLabel* soumon; // records in the file
    TLabel* monsu; // questions asked
    TLabel* seikai; // right answers
    TLabel* pst; // percentage right
    TLabel* Label5; // "%"
    TLabel* Label8; // wrong answers
    TButton* Button1; // VER
    TButton* Button2; // HELP
    TComboBox* ComboBox1; // question-count limit
    TButton* BitBtn3; // Edit (hidden)
    TButton* BitBtn4; // Font (hidden)
    TButton* Btn1; // pieces: Btn1 to Btn3 top row, Btn4 to Btn6 middle row,
    TButton* Btn2; // Btn8 bottom left
    TButton* Btn3;
    TButton* Btn4;
    TButton* Btn5;
    TButton* Btn6;
    TButton* Btn8;
    TButton* Btn7; // sentence end, bottom right
    TLabel* Label3; // status line: file title
    TLabel* Label7; // hidden copy of the English sentence
    TLabel* Label6; // status line: voice file name
    TButton* NEXT; // START / NEXT
    TButton* SpeedButton1; // Return
    TButton* BitBtn5; // Result
    TButton* BitBtn2; // CLOSE
    TButton* BitBtn1; // OPEN
    TButton* Clear; // CLEAR
    TButton* Button3; // Listen!

    // Menu.
    TMenuItem* File;
    TMenuItem* Open1;
    TMenuItem* R1;
    TMenuItem* N4; // checked: no automatic voice
    TMenuItem* N3; // checked: list order; unchecked: random order
    TMenuItem* N6; // checked: the pieces dealt afresh on every showing
    TMenuItem* N5; // checked: no learning history
    TMenuItem* Close1;
    TMenuItem* History1; // the progress window
    TMenuItem* Review1; // today's review
    TMenuItem* Retention1; // the retention dialog
    TMenuItem* JoinClass1; // "クラスに参加…": the join window
    TMenuItem* LeaveClass1; // "クラスから抜ける"
    TMenuItem* ClassFiles1; // "クラスの問題": the files the teacher handed out
    TMenuItem* ClassRecord1; // "クラスの記録": the teacher's window
    TMenuItem* Edit1;
    TMenuItem* Edit2;
    TMenuItem* Font2;
    TMenuItem* N1; // Japanese size: N121 12, N141 14, N161 16, N181 18, N201 20
    TMenuItem* N121;
    TMenuItem* N141;
    TMenuItem* N161;
    TMenuItem* N181;
    TMenuItem* N201;
    TMenuItem* N2; // English size: N122 12, N142 14, N162 16, N171 18, N202 20
    TMenuItem* N122;
    TMenuItem* N142;
    TMenuItem* N162;
    TMenuItem* N171;
    TMenuItem* N202;
    TMenuItem* Font1;
    TMenuItem* Help1;
    TMenuItem* Help2;
    TMenuItem* About1;

protected:
    void FormClose() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void buildMenu();
    void bindHandlers();
    void bindFontSizes();
    void setUpKeyboardPlay();

    // The handlers with more to do than one call on the drill.
    void BitBtn1Click(); // OPEN
    void BitBtn5Click(); // Result
    void BitBtn4Click(); // the font dialog
    void fontS(); // the English size to the English texts
    void N5Click(); // the learning history off or on
    void LeaveClass1Click();
    // Joining is offered outside a class, leaving and the handed-out files
    // inside one, the class's record to the teacher.
    void showClassMembership();
    void showHistorySwitch();

    // DrillListener
    void drillChanged() override;
    void questionFileOpened() override;
    void answerCompleted() override;
    void drillEnded(const DrillSummary& summary) override;

    void render();
    void setJapaneseSize(int points);
    void setEnglishSize(int points);
    std::array<TButton*, 8> answerButtons() const;
    // Btn1 to Btn6 and Btn8, by their places in the grid.
    std::array<TButton*, 7> piecesByGridPlace() const;

    bool playKey(const QKeyEvent& event);
    bool pressByKey(TButton* button);
    void keepFocusForQuiz(QWidget* from, QWidget* to);
    bool limitBoxHolds(const QWidget* widget) const;

    Drill& drill_;
    MainWindowLinks& links_;

    // The size the English size items last chose.
    int englishFontSize_ = 16;
    // Watches where the focus goes, to keep it out of the question-count box
    // when a button under it is disabled.
    QMetaObject::Connection focusWatch_;
};
