#pragma once

#include "toolkit/t_form.h"

#include <QString>

class QTimer;
class TButton;
class TForm1;
class TLabel;
class TMemo;

// The results window: the results log, the clock and the wrong-answer list.
// Hidden at start, shown modeless; closing it only hides it.
class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2(Platform& platform, TForm1& form1);

    TMemo* Memo1;     // the results log
    QWidget* Panel1;  // the bottom strip holding everything below
    TLabel* Label1;   // heading
    TLabel* Label2;   // clock: date, the log's time stamps
    TLabel* Label3;   // clock: time
    TButton* BitBtn2; // save the log
    TButton* BitBtn1; // close the window
    TMemo* Memo2;     // the wrong-answer list, never shown
    TButton* Button1; // retry the wrong answers
    TButton* Button2; // clear the log
    TButton* BitBtn3; // save the wrong answers
    QTimer* Timer1;   // drives the clock

    void Timer1Timer();
    void BitBtn2Click();
    void Button2Click();
    void Button1Click();
    void BitBtn3Click();

protected:
    void FormClose() override;

private:
    // Creates the controls at their places; defined in form2_layout.cpp.
    void createControls();
    // Sizes the clock labels to their texts, keeping the time clear of the date.
    void fitClockLabels();
    void bindHandlers();
    // Asks where to save, proposing proposedName, and writes the memo's lines there.
    void saveMemoAs(const TMemo& memo, const QString& proposedName);

    TForm1& form1_;
};
