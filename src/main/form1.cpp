/*
 * Sets up the main window, connects its controls to their handlers, and governs how the program
 * closes. The other windows may be made late: aboutBox(), form2() and plivEdit() first run the
 * stored callback if form2_ is still unset, and attach() supplies the pointers they return.
 * Closing first asks the editor, if there is one, about unsaved changes. Log lines go to the memo
 * of the results window, so writing one can be what creates that window.
 */
#include "form1.h"

#include "editor/pliv_edit.h"
#include "results/form2.h"
#include "results/results_log.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"
#include "toolkit/t_menu_item.h"

#include <QApplication>
#include <QCloseEvent>

TForm1::TForm1(Platform& platform) : TForm(platform, "Kavri Rura")
{
    buildLayout();
    buildMenu();
    bindHandlers();
    setUpKeyboardPlay();
    setFixedClientSize(632, 406);
    FormCreate();
}

TForm1::~TForm1()
{
    // The controls about to go would otherwise report their focus changes to
    // a window already half gone.
    disconnect(focusWatch_);
    platform().sound.closeVoice();
}

void TForm1::attach(TAboutBox& aboutBox, TForm2& form2, TPlivEdit& plivEdit)
{
    aboutBox_ = &aboutBox;
    form2_ = &form2;
    plivEdit_ = &plivEdit;
}

void TForm1::createOthersWhenNeeded(std::function<void()> createThem)
{
    // The callback has to call attach() before it returns, because the accessors dereference their
    // pointers straight after it.
    createOthers_ = std::move(createThem);
}

TAboutBox& TForm1::aboutBox()
{
    createOthersIfNeeded();
    return *aboutBox_;
}

TForm2& TForm1::form2()
{
    createOthersIfNeeded();
    return *form2_;
}

TPlivEdit& TForm1::plivEdit()
{
    createOthersIfNeeded();
    return *plivEdit_;
}

void TForm1::createOthersIfNeeded()
{
    // form2_ stands for all three windows, since attach() sets them together; once it is set the
    // callback is not run again.
    if (!form2_)
        createOthers_();
}

void TForm1::FormCreate()
{
    // Seeded from the clock's seconds, so runs started at different seconds get different seeds.
    platform().random.seed(static_cast<uint32_t>(platform().clock.secondsSinceEpoch()));
}

void TForm1::bindHandlers()
{
    // Several handlers serve two controls, as BitBtn1Click does for BitBtn1 and Open1, so a change
    // to one of them alters both ways in.
    bind(BitBtn1, [this] { BitBtn1Click(); });
    bind(Open1, [this] { BitBtn1Click(); });
    bind(NEXT, [this] { NEXTClick(); });
    bind(ComboBox1, [this] { ComboBox1Change(); });
    bind(N3, [this] { N3Click(); });

    bind(Btn1, [this] { Btn1Click(); });
    bind(Btn2, [this] { Btn2Click(); });
    bind(Btn3, [this] { Btn3Click(); });
    bind(Btn4, [this] { Btn4Click(); });
    bind(Btn5, [this] { Btn5Click(); });
    bind(Btn6, [this] { Btn6Click(); });
    bind(Btn8, [this] { Btn8Click(); });
    bind(Btn7, [this] { Btn7Click(); });
    bind(Clear, [this] { ClearClick(); });
    bind(SpeedButton1, [this] { SpeedButton1Click(); });

    bind(Button3, [this] { Button3Click(); });
    bind(N4, [this] { N4Click(); });

    bind(N121, [this] { N121Click(); });
    bind(N141, [this] { N141Click(); });
    bind(N161, [this] { N161Click(); });
    bind(N181, [this] { N181Click(); });
    bind(N201, [this] { N201Click(); });
    // Names are no guide to the pairing here: N2 runs fontS and, two lines on, N142 runs N177.
    bind(N2, [this] { fontS(); });
    bind(N122, [this] { N122Click(); });
    bind(N142, [this] { N177(); });
    bind(N162, [this] { N162Click(); });
    bind(N171, [this] { N171Click(); });
    bind(N202, [this] { N202Click(); });
    bind(BitBtn4, [this] { BitBtn4Click(); });
    bind(Font1, [this] { BitBtn4Click(); });

    bind(Button1, [this] { Button1Click(); });
    bind(About1, [this] { Button1Click(); });
    bind(Button2, [this] { Button2Click(); });
    bind(Help2, [this] { Button2Click(); });
    bind(BitBtn3, [this] { BitBtn3Click(); });
    bind(Edit2, [this] { BitBtn3Click(); });
    bind(BitBtn5, [this] { BitBtn5Click(); });
    bind(BitBtn2, [this] { BitBtn2Click(); });
    bind(Close1, [this] { BitBtn2Click(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The editor may still hold changes never saved; the learner can keep the
    // program open by cancelling its question.
    bool mayClose = false;
    // Reads the pointer and not plivEdit(), which would create the windows just to close them.
    // mayClose starts as false, so a check that fails partway keeps the window open.
    guard().run([&] { mayClose = !plivEdit_ || plivEdit_->canClose(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

void TForm1::FormClose()
{
    QuestionList.clear();
    // An editor that was never created has no list to empty.
    if (plivEdit_)
        plivEdit_->EditList.clear();
    QApplication::quit();
}

void TForm1::appendToLog(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        // LogLine keeps the last line that had text: after a summary and its blank line it still
        // holds the summary, though the memo receives both.
        if (!line.empty())
            LogLine = line;
        form2().Memo1->appendLine(line);
    }
}

// Right answers over questions asked, stamped with the results window's clock.
void TForm1::appendSummary()
{
    // The empty second entry leaves a blank line in the memo after each summary.
    appendToLog({results_log::summaryLine(form2().Label2->caption(), form2().Label3->caption(), seikai->caption(),
                                          monsu->caption()),
                 ""});
}

std::array<TButton*, 8> TForm1::answerButtons() const
{
    // In number order, so index 0 is Btn1 and index 7 is Btn8.
    return {Btn1, Btn2, Btn3, Btn4, Btn5, Btn6, Btn7, Btn8};
}
