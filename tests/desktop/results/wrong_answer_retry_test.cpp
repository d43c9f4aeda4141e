// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_window_fixture.h"

#include "toolkit/t_button.h"

#include <QTest>
#include <filesystem>

namespace {

// Checks the retry of wrong answers, in which the window's Button1 loads dame.txt as the new
// question list. The set-up finishes one drill, which writes its wrong answer to dame.txt, and
// then answers wrongly in a second, running drill, so that the box holds more than the file. One
// test follows the retry through to the fresh lists; the other removes the file first and expects
// the drill, the caption and the box to stay as they were. dame.txt is a relative path, so the
// tests depend on the current folder.
const std::string kRetryCaption = " Kavri Rura - \x82\xe2\x82\xe8\x92\xbc\x82\xb5"; // やり直し

// The state at the end of a drill with one wrong answer, plus one more wrong
// answer recorded in a drill that is still running.
class WrongAnswerRetryTest : public ResultsWindowTest {
protected:
    void SetUp() override
    {
        openNumbered(3);
        for (int question = 1; question <= 3; ++question) {
            click(form().NEXT);
            question == 1 ? answerWrong() : answerRight();
        }
        // The click after the last answer ends the drill; dame.txt is checked right after it.
        click(form().NEXT);
        // The heading is the box's initial text, followed by the record of question 1, the only
        // one answered wrongly.
        dameLines = {"Memo2"};
        for (const std::string& line : numberedRecord(1).lines())
            dameLines.push_back(line);
        ASSERT_EQ(readLines("dame.txt"), dameLines);

        click(form().NEXT);
        answerWrong();
        // The heading and two records of 11 lines, 1 + 2 * 11 = 23, while dame.txt still has the
        // 12 lines of the finished drill.
        ASSERT_EQ(linesOf(*form2.Memo2).size(), 23);
        ASSERT_TRUE(form2.Button1->isEnabled());
        ASSERT_TRUE(form2.BitBtn3->isEnabled());
        click(form().BitBtn5);
        ASSERT_TRUE(form2.isVisible());
    }

    static std::vector<std::string> readLines(const std::string& path)
    {
        LineList lines;
        lines.loadFromFile(path);
        return lines.toVector();
    }

    std::vector<std::string> dameLines;
};

TEST_F(WrongAnswerRetryTest, LoadsDameTxtAsTheQuestionListAndStartsTheListAgain)
{
    form2.Button1->click();

    EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join(' ').toStdString();
    // The list holds the finished drill's lines only. The wrong answer from the running drill is
    // in the box but not in the file, so it is not asked again.
    EXPECT_EQ(drill().questionList().toVector(), dameLines);
    EXPECT_EQ(form().caption(), kRetryCaption);
    EXPECT_EQ(drill().activeLines(), 12);
    EXPECT_EQ(drill().recordStart(), 1);
    EXPECT_EQ(drill().askedCount(), 0);
    EXPECT_EQ(drill().wrongCount(), 0);
    EXPECT_FALSE(form2.isVisible());

    EXPECT_EQ(linesOf(*form2.Memo2), std::vector<std::string>{"Yarinaoshi"});
    // The file is restarted along with the box, yet the question list above has its old lines: it
    // must be loaded before the file is overwritten.
    EXPECT_EQ(readBytes("dame.txt"), "Yarinaoshi\r\n");
    // The buttons keep the state the end of the drill gave them.
    EXPECT_TRUE(form2.Button1->isEnabled());
    EXPECT_TRUE(form2.BitBtn3->isEnabled());
}

TEST_F(WrongAnswerRetryTest, ARetryWithoutDameTxtShowsTheOpenErrorAndChangesNothing)
{
    std::filesystem::remove("dame.txt");
    // Taken before the click, as the failed retry has to leave all of these unchanged.
    const std::vector<std::string> questionsBefore = drill().questionList().toVector();
    const int32_t recordStartBefore = drill().recordStart();
    const int32_t activeLinesBefore = drill().activeLines();
    const std::vector<std::string> wrongAnswersBefore = linesOf(*form2.Memo2);
    const std::string captionBefore = form().caption();

    form2.Button1->click();

    EXPECT_EQ(test.errors.texts, QStringList{QStringLiteral("ファイル dame.txt は開けません")});
    EXPECT_EQ(drill().questionList().toVector(), questionsBefore);
    EXPECT_EQ(drill().recordStart(), recordStartBefore);
    EXPECT_EQ(drill().activeLines(), activeLinesBefore);
    // The one question answered in the set-up's second drill; a restart would have made it 0.
    EXPECT_EQ(drill().askedCount(), 1);
    EXPECT_EQ(form().caption(), captionBefore);
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(linesOf(*form2.Memo2), wrongAnswersBefore);
    // The failed retry must not create the file either.
    EXPECT_FALSE(std::filesystem::exists("dame.txt"));
}

} // namespace
