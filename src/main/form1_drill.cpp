// The drill: opening a question file, posing its records one after another,
// moving answered records out of play, and ending the drill.

#include "form1.h"

#include "data/question_file.h"
#include "data/toolkit_error.h"
#include "main/question_limit.h"
#include "results/form2.h"
#include "results/results_log.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"
#include "toolkit/t_menu_item.h"

#include <string>
#include <utility>

using question::RecordLines;

void TForm1::BitBtn1Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("問題ファイル(*.plv)|*.plv|すべて|*.*");
    const std::optional<std::string> path = platform().dialogs.openFile(this, request);
    if (path)
        openQuestionFile(*path);
}

void TForm1::openQuestionFile(const std::string& path)
{
    // A file that cannot be read or holds no line leaves the drill as it was:
    // no later end of a drill reloads a bad path, no drill runs on an empty list.
    LineList opened;
    opened.loadFromFile(path);
    if (opened.empty())
        throw listIndexError(0);

    for (TButton* button : {Btn2, Btn3, Btn4, Btn5, Btn6, Btn1, Btn7, Btn8, Button3})
        button->setEnabled(false);
    // Kept beyond this call: EndDrill reloads the list from this path, and Button3Click looks for
    // voice files relative to it.
    FileName = path;
    QuestionList = std::move(opened);
    const std::string title = QuestionList.get(0);
    setCaption(" Kavri Rura - " + title);
    ResetScore();
    Label4->setCaption("");
    Label3->setCaption("Plivor   " + title);
    static const std::string titleOpening = sjis("  ＰＬＩＶＯＲ   『");
    static const std::string titleClosing = sjis("』 ");
    Label1->setCaption(titleOpening + title + titleClosing);
    ComboBox1->setEnabled(true);
    // Reads the record count that ResetScore has just put into soumon, so it must come after that
    // call.
    ComboBox1->setTextBytes(soumon->caption());
    NEXT->setEnabled(true);
    Label1->setFontPoints(14);
    NEXT->setCaption("START");
    appendToLog(results_log::header(form2().Label2->caption(), form2().Label3->caption()));
}

void TForm1::ResetScore()
{
    ActiveLines = QuestionList.count();
    soumon->setCaption(std::to_string(question::quizRecordCount(QuestionList.count())));
    RecordStart = 1;
    AskedCount = 0;
    CorrectCount = 0;
    monsu->setCaption("0");
    seikai->setCaption("0");
    pst->setCaption("0");
    WrongCount = 0;
    Label8->setCaption("0");
    // The question on screen belongs to the score just dropped (or to another
    // file): answering it again would be judged with no question counted.
    SpeedButton1->setEnabled(false);
}

void TForm1::NEXTClick()
{
    piecePresses_.clear();
    Label1->setFontColour(look::black());
    NEXT->setCaption("NEXT");
    Label2->setCaption("");
    Label4->setCaption("");
    // The counters are shown before AskedCount goes up, so they cover the questions before this
    // one: the first press shows 0 and leaves AskedCount at 1.
    seikai->setCaption(std::to_string(CorrectCount));
    monsu->setCaption(std::to_string(AskedCount));
    ++AskedCount;
    for (TButton* button : answerButtons())
        button->setEnabled(true);
    Label4->hide();
    NEXT->setEnabled(false);
    BitBtn5->setEnabled(false);
    Clear->setEnabled(true);
    // Must come before PoseQuestion, which may press this button through PrepareVoice or, at the
    // end of the drill, disable it in EndDrill.
    Button3->setEnabled(true);
    PoseQuestion();
    Label7->setCaption(Label4->caption());
    SpeedButton1->setEnabled(false);

    // The exchange empties pendingVoiceError_ before the throw, so one failed voice is reported
    // once and not again at the next question.
    if (pendingVoiceError_)
        std::rethrow_exception(std::exchange(pendingVoiceError_, nullptr));
}

void TForm1::PoseQuestion()
{
    // The title takes one line, so ActiveLines must be at least RecordLines + 1 for a record to be
    // left. This also keeps RemainingCount from being 0 in the modulo below.
    if (ActiveLines <= RecordLines) {
        EndDrill();
        return;
    }
    Label1->setFontColour(look::black());
    RemainingCount = (ActiveLines - 1) / RecordLines;
    PickedIndex = N3->checked() ? 0 : platform().random.next() % RemainingCount;
    RecordStart = RecordLines * PickedIndex + 1;
    posedRecordStart_ = RecordStart;
    posedRecord_.clear();
    for (int offset = 0; offset < RecordLines; ++offset)
        posedRecord_.push_back(QuestionList.get(RecordStart + offset));
    posedRecordRotated_ = false;

    const question::JapaneseCut cut = question::cutJapanese(posedRecord_[question::Japanese]);
    JapaneseText = cut.japaneseText;
    VoiceFile = cut.voiceFile;
    PrepareVoice();
    // Read after PrepareVoice, which replaces VoiceFile with the no-voice text when it equals the
    // sentence.
    Label6->setCaption(VoiceFile);
    Label1->setCaption(JapaneseText);

    // Three ways of dealing the seven pieces, picked by the layout sequence;
    // every negative value takes the third.
    const int32_t layout = NextLayout() % 3;
    const std::array<TButton*, question::ChoiceCount> deal =
        layout == 1   ? std::array{Btn6, Btn4, Btn8, Btn2, Btn1, Btn5, Btn3}
        : layout == 2 ? std::array{Btn3, Btn2, Btn4, Btn8, Btn6, Btn5, Btn1}
                      : std::array{Btn1, Btn2, Btn3, Btn4, Btn6, Btn5, Btn8};
    for (int choice = 0; choice < question::ChoiceCount; ++choice)
        deal[choice]->setCaption(posedRecord_[question::Choice1 + choice]);
    Btn7->setCaption(posedRecord_[question::SentenceEnd]);

    SentenceStart = posedRecord_[question::SentenceStart];
    Label2->setCaption(SentenceStart);
    Label4->setCaption(posedRecord_[question::English]);
}

// Steps a Fibonacci-like sequence with 17 added each time. From 0 and 0 it yields 17, 34, 68,
// which PoseQuestion reduces modulo 3 to layouts 2, 1, 2. The sum is unsigned because signed
// overflow would be undefined.
int32_t TForm1::NextLayout()
{
    const uint32_t sum = static_cast<uint32_t>(LayoutA) + static_cast<uint32_t>(LayoutB) + 17u;
    LayoutA = LayoutB;
    LayoutB = static_cast<int32_t>(sum); // wraps around as 32-bit two's complement
    return LayoutB;
}

void TForm1::EndDrill()
{
    static const std::string finished = sjis("   終了しました｡");
    static const std::string percentSuffix = sjis(" % でした。");
    static const std::string congratulations = sjis("   おめでとうございます。 正解率：100 %");

    Label1->setCaption(finished);
    Label2->setCaption(pst->caption() + percentSuffix);
    // Brings back the file's own order and full length, which applyQuestionLimit needs below when
    // it works out ActiveLines from the count.
    QuestionList.loadFromFile(FileName);
    Btn7->setEnabled(false);
    // NEXTClick has already counted the question that could not be posed: after 10 questions
    // AskedCount is 11 and 10 is shown.
    monsu->setCaption(std::to_string(AskedCount - 1));
    if (pst->caption() == "100") {
        Label1->setCaption(congratulations);
        platform().sound.playCue("Tada.wav");
    }
    appendSummary();
    NEXT->setEnabled(true);
    NEXT->setCaption("Start");
    Clear->setEnabled(false);
    RecordStart = 1;
    AskedCount = 0;
    for (TButton* button : answerButtons())
        button->setCaption("");
    applyQuestionLimit();
    seikai->setCaption(std::to_string(CorrectCount));
    CorrectCount = 0;
    appendToLog({form2().Label2->caption()});
    form2().showAndRaise();

    // The retry needs at least one record besides the wrong-answer list's title.
    const bool anyWrongAnswer = form2().Memo2->lineCount() > 2;
    form2().Button1->setEnabled(anyWrongAnswer);
    form2().BitBtn3->setEnabled(anyWrongAnswer);
    if (!anyWrongAnswer) {
        NEXT->setEnabled(false);
        Button3->setEnabled(false);
    }
    form2().Memo2->lines().saveToFile("dame.txt");
    ComboBox1->setEnabled(true);
}

// Removing the line at RecordStart moves the next one into its place, so the same index serves for
// the whole record. The list keeps its length, and lines behind the record move up by RecordLines,
// just as far as ActiveLines shrinks, so records beyond the question limit stay out of range.
void TForm1::RotateRecord()
{
    for (int line = 0; line < RecordLines; ++line) {
        QuestionList.append(QuestionList.get(RecordStart));
        QuestionList.remove(RecordStart);
    }
    ActiveLines -= RecordLines;
}

void TForm1::ComboBox1Change()
{
    applyQuestionLimit();
}

void TForm1::applyQuestionLimit()
{
    ActiveLines = question_limit::activeLines(question_limit::leadingInteger(ComboBox1->textBytes()),
                                              QuestionList.count());
}

void TForm1::N3Click()
{
    N3->setChecked(!N3->checked());
}
