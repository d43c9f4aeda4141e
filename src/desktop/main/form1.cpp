// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "drill/drill.h"
#include "main/main_window_links.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScopeGuard>

TForm1::TForm1(Platform& platform, Drill& drill, MainWindowLinks& links)
    : TForm(platform, "Kavri Rura"), drill_(drill), links_(links)
{
    // The window is centred on the primary screen (centreOnScreen). Named now,
    // the screen gives every control's font its resolution at once, instead
    // of being looked up under the window not yet placed, for each control.
    setScreen(QGuiApplication::primaryScreen());
    buildLayout();
    buildMenu();
    bindHandlers();
    bindFontSizes();
    setUpKeyboardPlay();
    setFixedClientSize(632, 406);
    platform.random.seed(static_cast<uint32_t>(platform.clock.millisecondsSinceEpoch() / 1000));
    drill_.addListener(*this);
    showHistorySwitch();
    render();
}

TForm1::~TForm1()
{
    drill_.removeListener(*this);
    // The controls about to go would otherwise report their focus changes to
    // a window already half gone.
    disconnect(focusWatch_);
    platform().sound.closeVoice();
}

void TForm1::bindHandlers()
{
    bind(BitBtn1, [this] { BitBtn1Click(); });
    bind(Open1, [this] { BitBtn1Click(); });
    bind(NEXT, [this] { drill_.next(); });
    bind(ComboBox1, [this] { drill_.setQuestionLimit(ComboBox1->textBytes()); });
    bind(N3, [this] { drill_.toggleListOrder(); });
    bind(N6, [this] { links_.setDealAfresh(!drill_.dealsAfresh()); });

    const std::array<TButton*, 7> pieces = piecesByGridPlace();
    for (size_t place = 0; place < pieces.size(); ++place)
        bind(pieces[place], [this, place] { drill_.pressPiece(static_cast<int>(place)); });
    bind(Btn7, [this] { drill_.completeAnswer(); });
    bind(Clear, [this] { drill_.clearAnswer(); });
    bind(SpeedButton1, [this] { drill_.reopen(); });

    bind(Button3, [this] { drill_.listen(); });
    bind(N4, [this] { drill_.toggleAutoPlay(); });
    bind(N5, [this] { N5Click(); });
    bind(History1, [this] { links_.showHistory(); });
    bind(Review1, [this] { links_.startReview(); });
    bind(Retention1, [this] { links_.askRetention(); });
    bind(JoinClass1, [this] { links_.showJoinClass(); });
    bind(LeaveClass1, [this] { LeaveClass1Click(); });
    bind(ClassFiles1, [this] { links_.showClassFiles(); });
    bind(ClassRecord1, [this] { links_.showClassRecord(); });
    bind(File, [this] { showClassMembership(); });

    bind(N2, [this] { fontS(); });
    bind(BitBtn4, [this] { BitBtn4Click(); });
    bind(Font1, [this] { BitBtn4Click(); });

    bind(Button1, [this] { links_.showAboutBox(); });
    bind(About1, [this] { links_.showAboutBox(); });
    bind(Button2, [this] { platform().help.showContents(this, "plivhelp.hlp"); });
    bind(Help2, [this] { platform().help.showContents(this, "plivhelp.hlp"); });
    bind(BitBtn3, [this] { links_.showEditor(); });
    bind(Edit2, [this] { links_.showEditor(); });
    bind(BitBtn5, [this] { BitBtn5Click(); });
    bind(BitBtn2, [this] { close(); });
    bind(Close1, [this] { close(); });
}

void TForm1::BitBtn1Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("問題ファイル(*.plv)|*.plv|すべて|*.*");
    if (const std::optional<std::string> path = platform().dialogs.openFile(this, request))
        drill_.open(*path);
}

void TForm1::BitBtn5Click()
{
    drill_.reportScore();
    links_.showResults();
}

void TForm1::N5Click()
{
    links_.setHistoryRecording(!links_.historyRecording());
    showHistorySwitch();
}

// With the history off its window stays shut: nothing is read or written.
void TForm1::showHistorySwitch()
{
    N5->setChecked(!links_.historyRecording());
    History1->action()->setEnabled(links_.historyRecording());
    Review1->action()->setEnabled(links_.historyRecording());
}

void TForm1::LeaveClass1Click()
{
    const int64_t waiting = links_.classMenu().waiting;
    const QString question =
        waiting > 0
            ? QStringLiteral("クラスから抜けますか？\nまだ送っていない %1 件の記録は送られません。").arg(waiting)
            : QStringLiteral("クラスから抜けますか？");
    if (!platform().dialogs.askToDelete(this, question))
        return;
    // The items are right again even when forgetting something failed.
    const auto shown = qScopeGuard([this] { showClassMembership(); });
    links_.leaveClass();
}

void TForm1::showClassMembership()
{
    const MainWindowLinks::ClassMenu menu = links_.classMenu();
    JoinClass1->action()->setEnabled(!menu.joined);
    LeaveClass1->action()->setEnabled(menu.joined);
    ClassFiles1->action()->setEnabled(menu.joined);
    ClassRecord1->action()->setEnabled(menu.joined && menu.teacher);
}

void TForm1::drillChanged()
{
    render();
}

void TForm1::questionFileOpened()
{
    // Whatever size the font menu had set, and every record of the file
    // proposed as the question count.
    Label1->setFontPoints(14);
    ComboBox1->setTextBytes(std::to_string(drill_.screen().score->records));
}

void TForm1::answerCompleted()
{
    // The cue of the verdict blocks the window: the answer is drawn first.
    Label2->setCaption(drill_.screen().answer);
    Label2->repaintNow();
}

void TForm1::drillEnded(const DrillSummary&)
{
    links_.showResults();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The editor may still hold changes never saved; the learner can keep the
    // program open by cancelling its question.
    bool mayClose = false;
    guard().run([&] { mayClose = links_.mayEnd(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

void TForm1::FormClose()
{
    drill_.releaseQuestions();
    links_.ending();
    QApplication::quit();
}

std::array<TButton*, 8> TForm1::answerButtons() const
{
    return {Btn1, Btn2, Btn3, Btn4, Btn5, Btn6, Btn7, Btn8};
}

std::array<TButton*, 7> TForm1::piecesByGridPlace() const
{
    return {Btn1, Btn2, Btn3, Btn4, Btn5, Btn6, Btn8};
}
