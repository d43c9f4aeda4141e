// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of megabytes: a question file of one line of 8 MB, a sentence of a
// megabyte in the results log. The windows show them cut; the program keeps
// every byte of them.
#include "support/program_fixture.h"

#include "main/form1.h"
#include "results/form2.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

// Japanese and English words, in code page 932, up to the size.
std::string textOfSize(size_t bytes)
{
    const std::string words = sjis("私は毎朝 公園を走ります。 I run in the park. ");
    std::string text;
    while (text.size() < bytes)
        text += words;
    return text;
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool shownCut(const QString& shown, const std::string& bytes)
{
    return shown.size() == ShownCharacters + 1 && shown.endsWith(QChar(0x2026))
           && toDisplay(bytes).startsWith(shown.chopped(1));
}

TEST(LongLines, AQuestionFileOfOneLineOfEightMegabytesOpensAndEndsItsDrillAtOnce)
{
    Program program;
    const std::string title = textOfSize(8 * 1024 * 1024);
    const std::string path = program.writeQuestionFile("long.plv", title, {});
    const double opening = secondsOf([&] {
        program.open(path);
        program.form().grab();
    });
    const double drillEnd = secondsOf([&] {
        program.click(program.form().NEXT); // START, and no question to ask
        program.form().grab();
    });
    EXPECT_LT(opening, 1.0);
    EXPECT_LT(drillEnd, 1.0);

    TForm1& form = program.form();
    EXPECT_EQ(form.caption(), " Kavri Rura - " + title);
    EXPECT_TRUE(shownCut(form.windowTitle(), form.caption()));
    EXPECT_EQ(form.Label3->caption(), "Plivor   " + title);
    EXPECT_TRUE(shownCut(form.Label3->text(), form.Label3->caption()));
    EXPECT_TRUE(program.test.errors.texts.isEmpty());
}

TEST(LongLines, ALogLineOfAMegabyteIsShownCutAndSavedWhole)
{
    Program program;
    const std::string sentence = textOfSize(1024 * 1024);
    const Record record{sentence, "Answer 1 is right.", {"1", "is", "right", "", "", "", ""}, ".", "Answer"};
    program.open(program.writeQuestionFile("long.plv", "Long", {record}));
    program.click(program.form().NEXT);
    EXPECT_TRUE(shownCut(program.form().Label1->text(), sentence));
    program.answer({"1", "is", "right"});

    TMemo& log = *program.results().Memo1;
    const std::vector<std::string> lines = log.lines().toVector();
    const auto logged = std::find(lines.begin(), lines.end(), sjis(" ○ ") + sentence);
    ASSERT_NE(logged, lines.end());
    const QString shownLine = log.toPlainText().split(QLatin1Char('\n')).at(logged - lines.begin());
    EXPECT_TRUE(shownCut(shownLine, *logged));

    // An edit elsewhere in the box leaves the long line's bytes as they were.
    log.moveCursor(QTextCursor::End);
    typeText(&log, QStringLiteral("よし"));
    const std::string saved = program.folder.file("saved.kek");
    program.test.dialogs.saveAnswers.push_back(saved);
    program.results().BitBtn2->click();
    const std::string bytes = readBytes(saved);
    EXPECT_NE(bytes.find("\r\n" + sjis(" ○ ") + sentence + "\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), sjis("よし") + "\r\n");
    EXPECT_TRUE(program.test.errors.texts.isEmpty());
}

} // namespace
