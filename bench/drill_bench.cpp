// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill_bench.h"

#include "app/plivor_app.h"
#include "bench_platform.h"
#include "generated_file.h"
#include "results/form2.h"
#include "timing.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_memo.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kQuestions = 2000;

struct DrillTimes {
    CallTimes answerPath; // every NEXT that posed a question, every piece, every sentence end
    CallTimes endsOfDrill; // the NEXTs that found no question left
    int questions = 0;
    int wrongAnswers = 0;
    int errors = 0;
    bool wrongAnswerListComplete = false;

    double meanPerQuestion() const { return answerPath.total() / questions; }
};

// The number piece of the record on screen: the one piece that is all digits.
std::string numberOnScreen(TForm1& form)
{
    for (TButton* button : {form.Btn1, form.Btn2, form.Btn3, form.Btn4, form.Btn5, form.Btn6, form.Btn8}) {
        const std::string& caption = button->caption();
        if (!caption.empty() && caption.find_first_not_of("0123456789") == std::string::npos)
            return caption;
    }
    return {};
}

TButton* enabledPiece(TForm1& form, const std::string& piece)
{
    for (TButton* button : {form.Btn1, form.Btn2, form.Btn3, form.Btn4, form.Btn5, form.Btn6, form.Btn8})
        if (button->isEnabled() && button->caption() == piece)
            return button;
    return nullptr;
}

// Presses all seven pieces, in the right order or (for a wrong answer) the
// reverse, and then the sentence end; false when a piece was not on screen.
bool answerQuestion(TForm1& form, bool right, CallTimes& times)
{
    std::vector<std::string> order = piecesInAnswerOrder(numberOnScreen(form));
    if (!right)
        std::reverse(order.begin(), order.end());
    for (const std::string& piece : order) {
        TButton* button = enabledPiece(form, piece);
        if (!button)
            return false;
        times.time([button] { button->click(); });
    }
    times.time([&form] { form.Btn7->click(); });
    return true;
}

// Opens the file with OPEN, switches to random order, types the question
// limit when one is given and answers `questions` questions, every third one
// wrong, starting the next drill whenever one ends.
DrillTimes runDrill(const std::string& path, int questions, const QString& limit = {})
{
    BenchPlatform seams;
    seams.dialogs.openPaths.push_back(path);
    PlivorApp app(seams.platform);
    TForm1& form = *app.Form1;
    form.show();
    form.BitBtn1->click();
    form.N3->action()->trigger();
    if (!limit.isEmpty())
        form.ComboBox1->lineEdit()->setText(limit);

    DrillTimes times;
    while (times.questions < questions && seams.errors.count == 0 && form.NEXT->isEnabled()) {
        const double next = secondsOf([&form] { form.NEXT->click(); });
        if (form.NEXT->caption() == "Start") {
            times.endsOfDrill.add(next);
            continue;
        }
        times.answerPath.add(next);
        const bool right = times.questions % 3 != 2;
        if (!answerQuestion(form, right, times.answerPath))
            break;
        ++times.questions;
        times.wrongAnswers += right ? 0 : 1;
    }
    times.errors = seams.errors.count;
    times.wrongAnswerListComplete = app.Form2->Memo2->lineCount() == 1 + 11 * times.wrongAnswers;
    return times;
}

bool ranAsScripted(const DrillTimes& times, int questions, const char* name)
{
    const bool ok = times.questions == questions && times.errors == 0 && times.wrongAnswerListComplete;
    if (!ok)
        std::printf("the drill on %s did not run as scripted: %d of %d questions, %d errors\n", name, times.questions,
                    questions, times.errors);
    return ok;
}

} // namespace

bool benchAnswerLatency(const std::string& smallFile, const std::string& largeFile)
{
    // The first drill of the process pays for fonts and first layouts.
    runDrill(smallFile, 50);
    const DrillTimes small = runDrill(smallFile, kQuestions);
    const DrillTimes large = runDrill(largeFile, kQuestions);
    // With a limit of 10 questions the drill on the large file ends too, and
    // its last NEXT reloads the whole file.
    const DrillTimes limited = runDrill(largeFile, 20, QStringLiteral("10"));
    bool ok = ranAsScripted(small, kQuestions, "1,000 records");
    ok &= ranAsScripted(large, kQuestions, "100,000 records");
    ok &= ranAsScripted(limited, 20, "100,000 records, limit 10");

    reportValue("1,000 records: slowest answer-path handler call", milliseconds(small.answerPath.slowest()), "ms");
    reportValue("1,000 records: mean time per question", milliseconds(small.meanPerQuestion()), "ms");
    reportValue("1,000 records: slowest end of a drill", milliseconds(small.endsOfDrill.slowest()), "ms");
    reportValue("100,000 records: mean time per question", milliseconds(large.meanPerQuestion()), "ms");
    reportValue("100,000 records: slowest end of a drill", milliseconds(limited.endsOfDrill.slowest()), "ms");
    ok &= reportFigure("answer path, 100,000 records: slowest handler call", milliseconds(large.answerPath.slowest()),
                       "ms", 16.0);
    ok &= reportFigure("mean time per question, 100,000 / 1,000 records",
                       large.meanPerQuestion() / small.meanPerQuestion(), "x", 2.0);
    return ok;
}
