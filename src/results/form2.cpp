#include "form2.h"

#include "data/line_list.h"
#include "main/form1.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <QTextDocument>
#include <QTimer>
#include <optional>

namespace {

// The wrong-answer list as last written at the end of a drill, read back by the retry.
const std::string kWrongAnswerFile = "dame.txt";

} // namespace

TForm2::TForm2(Platform& platform, TForm1& form1)
    : TForm(platform, sjis(" ＰＬＩＶＯＲ ２．３")), form1_(form1)
{
    createControls();
    bindHandlers();
    // The clock runs from start-up on, also while the window is hidden, so the
    // log's time stamps are current whenever the main window writes one.
    Timer1->start();
}

void TForm2::bindHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    bind(BitBtn2, [this] { BitBtn2Click(); });
    bind(BitBtn1, [this] { close(); });
    bind(Button1, [this] { Button1Click(); });
    bind(Button2, [this] { Button2Click(); });
    bind(BitBtn3, [this] { BitBtn3Click(); });
}

void TForm2::Timer1Timer()
{
    const std::string time = platform().clock.longTime();
    const std::string date = platform().clock.shortDate();
    Label2->setCaption(date);
    Label3->setCaption(time);
    fitClockLabels();
}

void TForm2::BitBtn2Click()
{
    saveMemoAs(*Memo1, QStringLiteral("kek.kek"));
}

void TForm2::Button2Click()
{
    // Text on screen always means lines. Only a box that shows nothing is asked
    // for its lines (it may hold one empty line); with nothing typed in it, that
    // cannot fail on a character the learner typed.
    const bool hasLines = !Memo1->document()->isEmpty() || Memo1->lineCount() > 0;
    if (!hasLines)
        return;
    static const std::string restart = sjis("結果");
    Memo1->clearLines();
    Memo1->appendLine(restart);
}

void TForm2::Button1Click()
{
    // Read the file before touching the question list: a retry that cannot
    // read it changes nothing, and the quiz never drills an empty list.
    LineList wrongAnswers;
    wrongAnswers.loadFromFile(kWrongAnswerFile);
    form1_.QuestionList = std::move(wrongAnswers);
    form1_.RecordStart = 0;

    static const std::string retryCaption = sjis(" Kavri Rura - やり直し");
    form1_.setCaption(retryCaption);
    // Closing resets the score on the freshly loaded list.
    BitBtn1->performClick();

    Memo2->setLines(LineList({"Yarinaoshi"}));
    Memo2->lines().saveToFile(kWrongAnswerFile);
}

void TForm2::BitBtn3Click()
{
    // Proposing a pattern makes the dialog open listing question files.
    saveMemoAs(*Memo2, QStringLiteral("*.plv"));
}

void TForm2::saveMemoAs(const TMemo& memo, const QString& proposedName)
{
    FileDialogRequest request;
    request.fileName = proposedName;
    request.confirmOverwrite = true;
    const std::optional<std::string> path = platform().dialogs.saveFile(this, request);
    if (!path)
        return;
    memo.lines().saveToFile(*path);
}

void TForm2::FormClose()
{
    form1_.ResetScore();
}
