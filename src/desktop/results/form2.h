// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/t_form.h"

#include <QString>
#include <optional>
#include <string>

class Drill;
class LineList;
class QTimer;
class Results;
class TButton;
class TLabel;
class TMemo;

// The results window: a view of the results log, the clock and the
// wrong-answer list, which the application object's Results own; the
// learner's edits of the log go to the Results as they are made. Hidden at
// start, shown modeless; closing it only hides it, and resets the drill's score.
class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2(Platform& platform, Results& results, Drill& drill);
    ~TForm2() override;

    TMemo* Memo1; // the results log
    QWidget* Panel1; // the bottom strip holding everything below
    TLabel* Label1; // heading
    TLabel* Label2; // clock: date, the log's time stamps
    TLabel* Label3; // clock: time
    TButton* BitBtn2; // save the log
    TButton* BitBtn1; // close the window
    TMemo* Memo2; // the wrong-answer list, never shown
    TButton* Button1; // retry the wrong answers
    TButton* Button2; // clear the log
    TButton* BitBtn3; // save the wrong answers
    QTimer* Timer1; // drives the clock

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
    // The results drawn into the controls.
    void render();
    // Asks where to save, proposing proposedName; nothing when cancelled.
    std::optional<std::string> askWhereToSave(const QString& proposedName);
    // Hands the learner's edit of the log to the results as it is made.
    void takeLogEdit();

    Results& results_;
    Drill& drill_;
    // What a memo shows of a list that grows at its end: the revision and the
    // lines of the list drawn; nothing before the first drawing.
    struct ShownList {
        int revision = -1;
        int lines = 0;
    };
    // Draws the list into the memo: the lines added since it was last drawn,
    // or all of them when the list was started afresh (a revision of its own).
    static void drawGrowing(TMemo* memo, const LineList& lines, int revision, ShownList& shown);
    ShownList shownLog_;
    ShownList shownWrongAnswers_;
    // Set while this window writes into the log box, so that only the
    // learner's edits count as edits.
    bool rendering_ = false;
};
