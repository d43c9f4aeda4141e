// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/plivor_app.h"
#include "support/records.h"
#include "support/test_platform.h"

#include <string>
#include <vector>

class TButton;
class TLabel;
class QWidget;

// A fresh program on scripted seams, working in a temporary folder, with the
// main window shown and the clock of the results at 2026/12/15 13:14:15: the
// fixture of every window test. Its learning history and settings lie in the
// folder's ".history".
class Program {
public:
    Program();

    TForm1& form() { return *app.Form1; }
    TForm2& results() { return *app.Form2; }
    Drill& drill() { return app.drill; }

    // Writes a question file into the working folder and returns its path.
    std::string writeQuestionFile(const std::string& name, const std::string& title,
                                  const std::vector<Record>& records);
    // Chooses path in the open dialog of OPEN.
    void open(const std::string& path);
    // A file of `count` numbered records, opened.
    void openNumbered(int count);

    void click(QWidget* widget);
    // Types text (UTF-8) over the question-count box's text, as the learner does.
    void typeLimit(const std::string& utf8);
    // The enabled piece button showing this piece.
    TButton* pieceButton(const std::string& piece);
    // Presses these pieces in order, then the sentence end.
    void answer(const std::vector<std::string>& pieces);
    // Answers the numbered record on screen right, or wrong.
    void answerRight();
    void answerWrong();

    std::vector<std::string> logLines();
    std::vector<std::string> wrongAnswerLines();
    // Captions of Btn1..Btn6, Btn8, then Btn7.
    std::vector<std::string> pieceCaptions();

    TestPlatform test;
    ScopedTempDir folder;
    const HistorySetup history{HistoryPlaces::inFolder(folder.file(".history")), PLIVOR_CHART_MODULE_PATH,
                               PLIVOR_CLASS_MODULE_PATH};
    PlivorApp app{test.platform, PlivorApp::Start::AllWindows, history};
};
