// Building the answer from the pieces, completing it, and judging it.

#include "form1.h"

#include "data/answer_joining.h"
#include "data/question_file.h"
#include "results/form2.h"
#include "results/results_log.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <string>

using question::RecordLines;

namespace {

// Shown in Label4 for a right answer; Return recognises a right verdict by it.
const std::string& rightVerdict()
{
    static const std::string verdict = sjis("       正 解");
    return verdict;
}

} // namespace

void TForm1::Btn1Click() { pressPiece(Btn1); }
void TForm1::Btn2Click() { pressPiece(Btn2); }
void TForm1::Btn3Click() { pressPiece(Btn3); }
void TForm1::Btn4Click() { pressPiece(Btn4); }
void TForm1::Btn5Click() { pressPiece(Btn5); }
void TForm1::Btn6Click() { pressPiece(Btn6); }
void TForm1::Btn8Click() { pressPiece(Btn8); }

void TForm1::pressPiece(TButton* piece)
{
    piecePresses_.push_back({Label2->caption(), piece});
    Label2->setCaption(answer::joinPiece(Label2->caption(), piece->caption()));
    piece->setEnabled(false);
}

void TForm1::Btn7Click()
{
    piecePresses_.clear();
    ComboBox1->setEnabled(false);
    Label2->setCaption(answer::joinSentenceEnd(Label2->caption(), Btn7->caption()));
    Label2->repaintNow(); // the cue of the verdict blocks the window
    NEXT->setEnabled(true);
    BitBtn5->setEnabled(true);
    Clear->setEnabled(false);
    monsu->setCaption(std::to_string(AskedCount));
    JudgeAnswer();
    SpeedButton1->setEnabled(true);
    // The question on screen leaves the drill once. Completing it again after
    // Return, or after the score was reset while it was on screen (RecordStart
    // back at 1, or another list loaded by a retry), must never take a record
    // out of the drill that was not posed.
    if (!posedRecordRotated_ && posedRecordStillInList()) {
        RecordStart = posedRecordStart_;
        RotateRecord();
    }
    posedRecordRotated_ = true;
}

bool TForm1::posedRecordStillInList() const
{
    if (posedRecordStart_ < 1 || posedRecordStart_ + RecordLines > QuestionList.count())
        return false;
    for (int offset = 0; offset < RecordLines; ++offset)
        if (QuestionList.view(posedRecordStart_ + offset) != posedRecord_[static_cast<size_t>(offset)])
            return false;
    return true;
}

void TForm1::ClearClick()
{
    piecePresses_.clear();
    Label2->setCaption(SentenceStart);
    for (TButton* piece : {Btn2, Btn3, Btn4, Btn5, Btn6, Btn1, Btn8})
        piece->setEnabled(true);
}

void TForm1::SpeedButton1Click()
{
    piecePresses_.clear();
    if (Label4->caption() == rightVerdict()) {
        --CorrectCount;
        seikai->setCaption(std::to_string(CorrectCount));
        showPercentage();
    }
    Label2->setCaption(SentenceStart);
    for (TButton* button : {Btn2, Btn3, Btn4, Btn5, Btn6, Btn1, Btn8, Btn7})
        button->setEnabled(true);
    Label4->setCaption(Label7->caption());
    Label4->hide();
    Clear->setEnabled(true);
    SpeedButton1->setEnabled(false);
}

void TForm1::JudgeAnswer()
{
    if (Label2->caption() == Label4->caption()) {
        Label7->setCaption(Label4->caption());
        Label4->show();
        Label4->setCaption(rightVerdict());
        appendToLog(results_log::rightAnswer(Label1->caption(), Label2->caption()));
        ++CorrectCount;
        seikai->setCaption(std::to_string(CorrectCount));
        platform().sound.playCue("seikai.wav");
    } else {
        ++WrongCount;
        Label8->setCaption(std::to_string(WrongCount));
        platform().sound.playCue("gotou.wav");
        appendToLog(results_log::wrongAnswerFirstLines(Label1->caption(), Label2->caption()));
        Label4->show();
        appendToLog(results_log::wrongAnswerCorrection(Label4->caption()));
        // The record of the question on screen, also when it has already been
        // moved to the end of the list by an earlier completion.
        for (const std::string& line : posedRecord_)
            form2().Memo2->appendLine(line);
    }
    showPercentage();
    for (TButton* button : answerButtons())
        button->setEnabled(false);
}

void TForm1::showPercentage()
{
    // No question counted (the score was reset while a question was on
    // screen): nothing to divide by.
    const int64_t percentage = AskedCount > 0 ? int64_t{CorrectCount} * 100 / AskedCount : 0;
    pst->setCaption(std::to_string(percentage));
}
