#pragma once

#include "toolkit/t_form.h"

class TButton;
class TForm1;
class TLabel;
class TMemo;

// The results window: the results log, the clock and the wrong-answer list.
class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2(Platform& platform, TForm1& form1);

    TMemo* Memo1;   // the results log
    TLabel* Label2;   // clock: date, the log's time stamps
    TLabel* Label3;   // clock: time
    TMemo* Memo2;   // the wrong-answer list, never shown
    TButton* Button1; // retry the wrong answers
    TButton* BitBtn3; // save the wrong answers

protected:
    void FormClose() override;

private:
    TForm1& form1_;
};
