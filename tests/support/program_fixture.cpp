// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_fixture.h"

#include "main/form1.h"
#include "results/form2.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Drives the whole program through its windows as a learner would, with mouse clicks and typed
// keys, and reads back what the windows show. Opening a file queues its path for the scripted
// dialog and then clicks the button. Answering looks up piece buttons by caption, clicks them in
// order and ends with Btn7.
Program::Program()
{
    // The clock's reading stamps the log.
    app.results.setClock("2026/12/15", "13:14:15");
    app.Form1->show();
}

std::string Program::writeQuestionFile(const std::string& name, const std::string& title,
                                       const std::vector<Record>& records)
{
    const std::string path = folder.file(name);
    writeBytes(path, questionFile(title, records));
    return path;
}

void Program::open(const std::string& path)
{
    // The path must be queued before the click, because the dialog takes its answer while the
    // click is handled.
    test.dialogs.openAnswers.push_back(path);
    click(form().BitBtn1);
}

void Program::openNumbered(int count)
{
    std::vector<Record> records;
    for (int n = 1; n <= count; ++n)
        records.push_back(numberedRecord(n));
    open(writeQuestionFile("numbered.plv", "Numbers", records));
}

void Program::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Program::typeLimit(const std::string& utf8)
{
    QLineEdit* edit = form().ComboBox1->lineEdit();
    // Selecting everything first makes the typed text replace the old text instead of adding to
    // it.
    edit->selectAll();
    typeText(edit, QString::fromStdString(utf8));
}

TButton* Program::pieceButton(const std::string& piece)
{
    TForm1& f = form();
    // Btn7 is left out because it ends the sentence. If two enabled buttons show the same piece,
    // the first in this order is taken.
    for (TButton* button : {f.Btn1, f.Btn2, f.Btn3, f.Btn4, f.Btn5, f.Btn6, f.Btn8})
        if (button->isEnabled() && button->caption() == piece)
            return button;
    // The failure is recorded without stopping the test, and Btn1 is returned so that callers
    // still have a widget to click.
    ADD_FAILURE() << "no enabled piece button shows \"" << piece << "\"";
    return f.Btn1;
}

void Program::answer(const std::vector<std::string>& pieces)
{
    // Each button is looked up just before its click, so the search sees the state the previous
    // click left.
    for (const std::string& piece : pieces)
        click(pieceButton(piece));
    click(form().Btn7);
}

void Program::answerRight()
{
    // The prefix is measured in the caption's own encoding, since its UTF-8 length would differ.
    // For question 2 this leaves "2", and the pieces pressed are "2", "is", "right".
    const std::string number = form().Label1->caption().substr(sjis("問題").size());
    answer({number, "is", "right"});
}

void Program::answerWrong()
{
    answer({"is"});
}

std::vector<std::string> Program::logLines()
{
    return results().Memo1->lines().toVector();
}

std::vector<std::string> Program::wrongAnswerLines()
{
    return results().Memo2->lines().toVector();
}

std::vector<std::string> Program::pieceCaptions()
{
    TForm1& f = form();
    std::vector<std::string> captions;
    for (TButton* button : {f.Btn1, f.Btn2, f.Btn3, f.Btn4, f.Btn5, f.Btn6, f.Btn8, f.Btn7})
        captions.push_back(button->caption());
    return captions;
}
