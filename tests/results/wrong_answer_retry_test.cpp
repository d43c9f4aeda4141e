/*
 * Checks that a learner can drill the wrong answers again from the results window. SetUp writes
 * dame.txt with one wrong record, fills Memo2 with that record and a later one, and leaves form1
 * in the middle of a drill. Each test clicks Button1 and then compares form1's list and counters,
 * Memo2 and the file. With dame.txt in place its lines become the question list, and box and file
 * start over with a single heading; without it an error is shown and the state stays as it was.
 */
#include "results_window_fixture.h"

#include "toolkit/t_button.h"

#include <QTest>
#include <filesystem>

namespace {

const std::string kRetryCaption = " Kavri Rura - \x82\xe2\x82\xe8\x92\xbc\x82\xb5"; // やり直し

std::vector<std::string> record(const std::string& english)
{
    // Eleven lines to a record; the line numbers used in the tests below rest on this count.
    return {"\x8c\x8b\x89\xca/voice.wav", english, "I", "am", "a", "boy", "and", "you", "are", ".", "I"};
}

std::string asFileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The state at the end of a drill with one wrong answer, plus one more wrong
// answer recorded in a drill that is still running.
class WrongAnswerRetryTest : public ResultsWindowTest {
protected:
    void SetUp() override
    {
        // A heading and one record, so 1 + 11 = 12 lines.
        dameLines.push_back("Memo2");
        const std::vector<std::string> wrong = record("I am a boy.");
        dameLines.insert(dameLines.end(), wrong.begin(), wrong.end());
        writeBytes("dame.txt", asFileBytes(dameLines));

        // The box gets a second record that the file lacks, which shows whether a retry reads the
        // file or the box.
        for (const std::vector<std::string>& r : {wrong, record("You are a girl.")})
            for (const std::string& line : r)
                form2.Memo2->appendLine(line);

        std::vector<std::string> questionFile{"Lesson 1"};
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::string> r = record("Sentence " + std::to_string(i));
            questionFile.insert(questionFile.end(), r.begin(), r.end());
        }
        // The list has 1 + 3 × 11 = 34 lines. RecordStart 23 is 1 + 2 × 11, the third record, and
        // two questions have been asked. All of these differ from what a retry sets, so a value
        // left alone would be noticed.
        form1.QuestionList = LineList(questionFile);
        form1.ActiveLines = 22;
        form1.RecordStart = 23;
        form1.AskedCount = 2;
        form1.CorrectCount = 1;
        form1.WrongCount = 1;

        form2.Button1->setEnabled(true);
        form2.BitBtn3->setEnabled(true);
        // Shown first, so that the later check that the window is hidden means something.
        form2.show();
    }

    std::vector<std::string> dameLines;
};

TEST_F(WrongAnswerRetryTest, LoadsDameTxtAsTheQuestionListAndStartsTheListAgain)
{
    form2.Button1->click();

    EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join(' ').toStdString();
    EXPECT_EQ(form1.QuestionList.toVector(), dameLines);
    EXPECT_EQ(form1.caption(), kRetryCaption);
    // All 12 lines of dame.txt count, heading included, and the first record starts at index 1,
    // just after the heading.
    EXPECT_EQ(form1.ActiveLines, 12);
    EXPECT_EQ(form1.RecordStart, 1);
    EXPECT_EQ(form1.AskedCount, 0);
    EXPECT_EQ(form1.WrongCount, 0);
    EXPECT_FALSE(form2.isVisible());

    // Both records leave the box, also the one that was not in dame.txt, and the file is rewritten
    // to match the box.
    EXPECT_EQ(linesOf(*form2.Memo2), std::vector<std::string>{"Yarinaoshi"});
    EXPECT_EQ(readBytes("dame.txt"), "Yarinaoshi\r\n");
    // The buttons keep the state the end of the drill gave them.
    EXPECT_TRUE(form2.Button1->isEnabled());
    EXPECT_TRUE(form2.BitBtn3->isEnabled());
}

TEST_F(WrongAnswerRetryTest, ARetryWithoutDameTxtShowsTheOpenErrorAndChangesNothing)
{
    std::filesystem::remove("dame.txt");
    const std::vector<std::string> questionsBefore = form1.QuestionList.toVector();
    const std::vector<std::string> wrongAnswersBefore = linesOf(*form2.Memo2);
    const std::string captionBefore = form1.caption();

    form2.Button1->click();

    EXPECT_EQ(test.errors.texts, QStringList{QStringLiteral("ファイル dame.txt は開けません")});
    EXPECT_EQ(form1.QuestionList.toVector(), questionsBefore);
    EXPECT_EQ(form1.RecordStart, 23);
    EXPECT_EQ(form1.ActiveLines, 22);
    EXPECT_EQ(form1.AskedCount, 2);
    EXPECT_EQ(form1.caption(), captionBefore);
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(linesOf(*form2.Memo2), wrongAnswersBefore);
    // The failed open must not leave an empty dame.txt behind, which the next retry would find.
    EXPECT_FALSE(std::filesystem::exists("dame.txt"));
}

} // namespace
