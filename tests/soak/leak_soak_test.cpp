// SPDX-License-Identifier: GPL-3.0-or-later
// Ten thousand questions answered through the windows, in every way a learner
// answers them, over many drills. In the sanitizer build it runs with leak
// detection on, so anything the windows allocate per question and never free
// is reported when the program ends.
#include "support/program_fixture.h"

#include "main/form1.h"
#include "results/form2.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kQuestions = 10000;
constexpr int kRecords = 40;

enum class Way { Right, Wrong, ClearThenRight, TakeBackThenRight, RightReturnWrong, WrongReturnRight, RightThenResult };

// The questions take these ways in turn.
constexpr std::array kWays{Way::Right,
                           Way::Wrong,
                           Way::ClearThenRight,
                           Way::TakeBackThenRight,
                           Way::RightReturnWrong,
                           Way::WrongReturnRight,
                           Way::RightThenResult};

class LeakSoak : public testing::Test, public Program {
protected:
    // Answers the question on screen; returns how many times it was judged.
    int answer(Way way)
    {
        TForm1& f = form();
        switch (way) {
        case Way::Right:
            answerRight();
            return 1;
        case Way::Wrong:
            answerWrong();
            return 1;
        case Way::ClearThenRight:
            click(pieceButton("is"));
            click(f.Clear);
            answerRight();
            return 1;
        case Way::TakeBackThenRight:
            click(pieceButton("is"));
            QTest::keyClick(&f, Qt::Key_Backspace);
            answerRight();
            return 1;
        case Way::RightReturnWrong:
            answerRight();
            click(f.SpeedButton1);
            answerWrong();
            return 2;
        case Way::WrongReturnRight:
            answerWrong();
            click(f.SpeedButton1);
            answerRight();
            return 2;
        case Way::RightThenResult:
            answerRight();
            click(f.BitBtn5);
            ++resultsShown;
            return 1;
        }
        return 0;
    }

    // Between drills: now and then a retry of the wrong answers, the results
    // window closed (the score reset) or the order switched.
    void afterDrill(int drillsEnded)
    {
        TForm1& f = form();
        if (drillsEnded % 3 == 0 && results().Button1->isEnabled()) {
            click(results().Button1);
            ++retries;
        } else if (drillsEnded % 4 == 1) {
            click(results().BitBtn1);
        }
        if (drillsEnded % 5 == 2)
            f.N3->action()->trigger();
    }

    int logLinesStartingWith(const std::string& start)
    {
        return countLogLines([&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }
    int logLinesHolding(const std::string& text)
    {
        return countLogLines([&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    int countLogLines(const std::function<bool(const std::string&)>& counted)
    {
        const std::vector<std::string> lines = logLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), counted));
    }

    int retries = 0;
    int resultsShown = 0;
};

TEST_F(LeakSoak, TenThousandQuestionsAnsweredThroughTheWindows)
{
    TForm1& f = form();
    openNumbered(kRecords);
    const std::string questionFile = drill().fileName();

    int answered = 0;
    int judgings = 0;
    int drillsEnded = 0;
    while (answered < kQuestions && !HasFailure()) {
        // A drill without a wrong answer on record needs OPEN again.
        if (!f.NEXT->isEnabled())
            open(questionFile);
        // In random order the pick takes a draw.
        if (!f.N3->checked())
            test.random.draws.push_back(answered * 7919);
        click(f.NEXT);
        if (f.NEXT->caption() == "Start") {
            afterDrill(++drillsEnded);
            continue;
        }
        judgings += answer(kWays[static_cast<size_t>(answered) % kWays.size()]);
        ++answered;
    }

    EXPECT_EQ(answered, kQuestions);
    EXPECT_GT(drillsEnded, 100);
    EXPECT_GT(retries, 30);
    EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join(QLatin1Char('\n')).toStdString();
    // Every judging left its entry in the log and sounded its cue, and every
    // end of a drill and press of Result its score line, however long the log grew.
    EXPECT_EQ(logLinesStartingWith(sjis(" ○ ")) + logLinesStartingWith(" X ") / 2, judgings);
    EXPECT_EQ(logLinesHolding(sjis("正答数／出題数")), drillsEnded + resultsShown);
    const auto& cues = test.sound.cues;
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "seikai.wav") + std::count(cues.begin(), cues.end(), "gotou.wav"),
              judgings);
}

} // namespace
