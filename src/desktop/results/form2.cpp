// SPDX-License-Identifier: GPL-3.0-or-later
#include "form2.h"

#include "data/program_error.h"
#include "drill/drill.h"
#include "drill/results.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <QTimer>

TForm2::TForm2(Platform& platform, Results& results, Drill& drill)
    : TForm(platform, sjis(" ＰＬＩＶＯＲ ２．３")), results_(results), drill_(drill)
{
    createControls();
    bindHandlers();
    // Every route of text into the box (keys, input methods, paste, drops,
    // undo, assistive technology) ends in this signal.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!rendering_)
            takeLogEdit();
    });
    results_.setOnChange([this] { render(); });
    render();
    // The clock runs from start-up on, also while the window is hidden, so the
    // log's time stamps are current whenever the drill writes one.
    Timer1->start();
}

TForm2::~TForm2()
{
    results_.setOnChange({});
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

void TForm2::render()
{
    if (Label2->caption() != results_.date() || Label3->caption() != results_.time()) {
        Label2->setCaption(results_.date());
        Label3->setCaption(results_.time());
        fitClockLabels();
    }

    // The log and the wrong-answer list grow at their ends; only a list
    // started afresh is drawn anew.
    rendering_ = true;
    drawGrowing(Memo1, results_.logLines(), results_.logRevision(), shownLog_);
    rendering_ = false;
    drawGrowing(Memo2, results_.wrongAnswers(), results_.wrongAnswersRevision(), shownWrongAnswers_);

    Button1->setEnabled(results_.retryOffered());
    BitBtn3->setEnabled(results_.retryOffered());
}

void TForm2::drawGrowing(TMemo* memo, const LineList& lines, int revision, ShownList& shown)
{
    if (shown.revision != revision) {
        memo->setLines(lines);
        shown.revision = revision;
    } else {
        for (int line = shown.lines; line < lines.count(); ++line)
            memo->appendLine(lines.get(line));
    }
    shown.lines = lines.count();
}

void TForm2::takeLogEdit()
{
    try {
        LineList lines = Memo1->lines();
        shownLog_.lines = lines.count();
        results_.takeLogEdit(std::move(lines));
    } catch (const ToolkitError& error) {
        // Typing goes on; saving the log tells why it cannot be written.
        results_.refuseLogEdit(error.what());
    }
}

void TForm2::Timer1Timer()
{
    const std::string time = platform().clock.longTime();
    const std::string date = platform().clock.shortDate();
    results_.setClock(date, time);
}

void TForm2::BitBtn2Click()
{
    if (const std::optional<std::string> path = askWhereToSave(QStringLiteral("kek.kek")))
        results_.saveLog(*path);
}

void TForm2::Button2Click()
{
    if (!results_.logEmpty())
        results_.restartLog();
}

void TForm2::Button1Click()
{
    drill_.retryWrongAnswers();
    // The retry is drilled in the main window; this one steps aside.
    hide();
}

void TForm2::BitBtn3Click()
{
    // Proposing a pattern makes the dialog open listing question files.
    if (const std::optional<std::string> path = askWhereToSave(QStringLiteral("*.plv")))
        results_.saveWrongAnswers(*path);
}

std::optional<std::string> TForm2::askWhereToSave(const QString& proposedName)
{
    FileDialogRequest request;
    request.fileName = proposedName;
    request.confirmOverwrite = true;
    return platform().dialogs.saveFile(this, request);
}

void TForm2::FormClose()
{
    drill_.resetScore();
}
