// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "data/answerability.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"

#include <QLabel>
#include <QTest>
#include <algorithm>

namespace {

const std::string kAnswerable = "✓ この問題は正しく解答できます";

// "I like <word>." as a record the quiz accepts.
Lines goodRecord(const std::string& word)
{
    return {sjis("猫が好きです。"), "I like " + word + ".", "like", "", "", "", "", "", "", " " + word + ".", "I"};
}

// The same sentence with the sentence end written without its leading space.
Lines badRecord(const std::string& word)
{
    Lines record = goodRecord(word);
    record[question::SentenceEnd] = word + ".";
    return record;
}

Lines fileOf(std::initializer_list<Lines> records, const Lines& surplus = {})
{
    Lines lines{"Title"};
    for (const Lines& record : records)
        lines = concat({lines, record});
    return concat({lines, surplus});
}

// The quiz's verdict on a record of the editor's fields, worked out here
// without the editor.
answerability::Verdict verdictOn(const Lines& fields)
{
    answerability::RecordText parts;
    parts.english = fields[question::English];
    parts.pieces.assign(fields.begin() + question::Choice1, fields.begin() + question::Choice7 + 1);
    parts.sentenceEnd = fields[question::SentenceEnd];
    parts.sentenceStart = fields[question::SentenceStart];
    return answerability::check(parts);
}

void typeKeys(QWidget* box, const QString& text)
{
    for (const QChar character : text)
        typeText(box, character);
}

} // namespace

class EditorCheckTest : public EditorTest {
protected:
    // The strip's texts, in UTF-8.
    std::string recordVerdict() const { return editor.RecordVerdictLabel->text().toStdString(); }
    std::string fileVerdict() const { return editor.FileVerdictLabel->text().toStdString(); }
    QColor recordVerdictColour() const { return look::textColour(editor.RecordVerdictLabel); }

    void jump() { editor.NextUnanswerableButton->click(); }
    int recordShown() const { return editor.editing().recordOnScreen() + 1; }
    // Showing an incomplete last group fails at its missing line, in the error
    // box, as the navigation buttons do.
    void showRecord(int record)
    {
        editor.guard().run([&] { editor.editing().goToRecord(record - 1); });
    }

    // Complete records of the list (from 1) the quiz cannot accept.
    std::vector<int> unanswerableInList() const
    {
        const Lines lines = list();
        std::vector<int> records;
        for (int record = 0; record < question::quizRecordCount(static_cast<int>(lines.size())); ++record) {
            const auto first = lines.begin() + question::lineOf(record, question::Japanese);
            if (!verdictOn(Lines(first, first + question::RecordLines)).answerable)
                records.push_back(record + 1);
        }
        return records;
    }

    // The report and the jump agree with a check of the whole list as it now
    // stands: the jump visits each unanswerable record once, then wraps.
    void expectReportMatchesList()
    {
        const std::vector<int> expected = unanswerableInList();
        if (expected.empty()) {
            EXPECT_EQ(fileVerdict(), "解答できない問題はありません");
            EXPECT_FALSE(editor.NextUnanswerableButton->isEnabled());
            return;
        }
        EXPECT_EQ(fileVerdict(),
                  "この問題ファイルには解答できない問題が " + std::to_string(expected.size()) + " 問あります");
        EXPECT_TRUE(editor.NextUnanswerableButton->isEnabled());
        std::vector<int> visited;
        for (size_t i = 0; i <= expected.size(); ++i) {
            jump();
            visited.push_back(recordShown());
        }
        EXPECT_EQ(visited.back(), visited.front()) << "wraps after the last one";
        visited.pop_back();
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(visited, expected);
    }
};

TEST_F(EditorCheckTest, TheVerdictFollowsTheBoxesAsTheAuthorTypes)
{
    Lines record = goodRecord("cats");
    record[question::English] = "";
    fillBoxes(record);
    EXPECT_EQ(recordVerdict(), "✗ 英文が空です。");

    typeKeys(editor.Edit3, QStringLiteral("I like cats"));
    EXPECT_TRUE(recordVerdict().starts_with("✗ ")) << "not yet: the full stop is missing";
    EXPECT_EQ(recordVerdictColour(), look::maroon());

    typeKeys(editor.Edit3, QStringLiteral("."));
    EXPECT_EQ(recordVerdict(), kAnswerable);
    EXPECT_EQ(recordVerdictColour(), look::green());

    typeKeys(editor.Edit11, QStringLiteral("x"));
    EXPECT_EQ(recordVerdict(), "✗ " + verdictOn(boxTexts()).reason);
}

TEST_F(EditorCheckTest, EachKindOfBadRecordShowsItsReason)
{
    struct Case {
        const char* name;
        Lines fields;
    };
    auto withField = [](Lines record, int field, const std::string& text) {
        record[static_cast<size_t>(field)] = text;
        return record;
    };
    const std::vector<Case> cases{
        {"sentence end without its space", badRecord("cats")},
        {"empty sentence start", withField(goodRecord("cats"), question::SentenceStart, "")},
        {"space before a piece", withField(goodRecord("cats"), question::Choice1, " like")},
        {"piece not in the sentence", withField(goodRecord("cats"), question::Choice1, "love")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillBoxes(c.fields);
        const answerability::Verdict verdict = verdictOn(c.fields);
        ASSERT_FALSE(verdict.answerable);
        EXPECT_EQ(recordVerdict(), "✗ " + verdict.reason);
        EXPECT_EQ(recordVerdictColour(), look::maroon());
    }
}

TEST_F(EditorCheckTest, AFreshRecordShowsNoVerdict)
{
    EXPECT_EQ(recordVerdict(), "");
    editor.Edit2->setTextBytes(sjis("和文だけ"));
    EXPECT_EQ(recordVerdict(), "") << "the Japanese alone gives the quiz nothing to join";

    fillBoxes(badRecord("cats"));
    editor.BitBtn9->click();
    EXPECT_EQ(recordVerdict(), "") << "after クリア";

    fillBoxes(badRecord("cats"));
    editor.BitBtn6->click();
    EXPECT_EQ(recordVerdict(), "") << "after 追加 empties the boxes";
}

TEST_F(EditorCheckTest, SplittingTheWorkedExampleGivesAnAnswerableRecord)
{
    struct Case {
        const char* marked;
        bool answerable;
    };
    const Case cases[] = {
        {"She/ has/ lived/ in/ Tokyo/ for/ ten/ years/ now.|", true},
        {"She /has /lived /in /Tokyo /for /ten /years /now.|", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        editor.BitBtn9->click();
        editor.Edit3->setTextBytes("She has lived in Tokyo for ten years now.");
        editor.SpeedButton2->click();
        editor.Edit13->setTextBytes(c.marked);
        test.random.draws = {3, 7, 0, 5, 2, 6};
        editor.SpeedButton1->click();
        if (c.answerable)
            EXPECT_EQ(recordVerdict(), kAnswerable);
        else
            EXPECT_EQ(recordVerdict(), "✗ " + verdictOn(boxTexts()).reason);
    }
}

TEST_F(EditorCheckTest, TextTheCodePageCannotHoldIsReportedNotChecked)
{
    fillBoxes(goodRecord("cats"));
    editor.Edit4->setFocus();
    typeKeys(editor.Edit4, QStringLiteral("한"));
    EXPECT_TRUE(recordVerdict().starts_with("✗ 文字 「한」")) << recordVerdict();
    EXPECT_TRUE(test.errors.texts.isEmpty()) << "no error box while typing";

    editor.Edit4->setTextBytes("like");
    EXPECT_EQ(recordVerdict(), kAnswerable);
}

TEST_F(EditorCheckTest, OpeningCountsTheCompleteRecordsThatCannotBeAnswered)
{
    Lines blank(question::RecordLines, "");
    Lines incompleteBad = badRecord("owls");
    incompleteBad.pop_back();
    open(fileOf(
        {goodRecord("cats"), badRecord("dogs"), blank, badRecord("fish"), goodRecord("birds"), badRecord("mice")},
        incompleteBad));
    EXPECT_EQ(fileVerdict(), "この問題ファイルには解答できない問題が 3 問あります");
    EXPECT_EQ(look::textColour(editor.FileVerdictLabel), look::maroon());
    EXPECT_EQ(recordVerdict(), kAnswerable) << "record 1 on screen";

    const std::vector<int> expectedJumps{2, 4, 6, 2};
    std::vector<int> jumps;
    for (size_t i = 0; i < expectedJumps.size(); ++i) {
        jump();
        jumps.push_back(recordShown());
        EXPECT_EQ(counters(), std::to_string(jumps.back()) + "/7");
    }
    EXPECT_EQ(jumps, expectedJumps);
    EXPECT_EQ(recordVerdict(), "✗ " + verdictOn(badRecord("dogs")).reason);

    showRecord(5);
    jump();
    EXPECT_EQ(recordShown(), 6) << "the next one after the record on screen";
    editor.BitBtn7->click();
    EXPECT_EQ(recordShown(), 7) << "the incomplete last group";
    jump();
    EXPECT_EQ(recordShown(), 2) << "round to the first one";
    EXPECT_EQ(test.errors.texts.size(), 1) << "only 最後 fails on the missing line";

    reopen(fileOf({goodRecord("cats"), goodRecord("dogs")}));
    EXPECT_EQ(fileVerdict(), "解答できない問題はありません");
    EXPECT_FALSE(editor.NextUnanswerableButton->isEnabled());
    jump();
    EXPECT_EQ(recordShown(), 1);
}

TEST_F(EditorCheckTest, EveryCommandKeepsTheReportInStepWithTheList)
{
    enum class Command { Change, Add, Move, SplitThenChange, Title, Clear, Save, Open };
    struct Step {
        int record; // shown before the command
        Command command;
        Lines boxes;
    };
    struct Case {
        const char* name;
        Lines file;
        std::vector<Step> steps;
    };
    const Lines tenLines = [] {
        Lines lines = badRecord("owls");
        lines.pop_back();
        return lines;
    }();
    const Lines good = goodRecord("cats");
    const std::vector<Case> cases{
        {"whole records",
         fileOf({goodRecord("a"), badRecord("b"), goodRecord("c")}),
         {{1, Command::Change, badRecord("d")},
          {2, Command::Change, goodRecord("e")},
          {2, Command::Add, badRecord("f")},
          {3, Command::Add, goodRecord("g")},
          {1, Command::Move, {}},
          {5, Command::Add, badRecord("h")},
          {2, Command::Move, {}}}},
        {"good, bad, good, bad, bad, good: a good record re-split badly",
         fileOf({goodRecord("a"), badRecord("b"), goodRecord("c"), badRecord("d"), badRecord("e"), goodRecord("f")}),
         {{3, Command::SplitThenChange, {}},
          {3, Command::Title, {}},
          {4, Command::Change, goodRecord("g")},
          {2, Command::Clear, {}},
          {2, Command::Save, {}},
          {5, Command::Move, {}},
          {1, Command::Open, {}}}},
        {"three surplus lines",
         fileOf({goodRecord("a"), badRecord("b")}, surplusLines(3)),
         {{2, Command::Add, badRecord("c")},
          {1, Command::Move, {}},
          {2, Command::Change, goodRecord("d")},
          {1, Command::Move, {}}}},
        {"an incomplete last group of ten lines",
         fileOf({badRecord("a"), goodRecord("b")}, tenLines),
         {{3, Command::Add, goodRecord("c")},
          {4, Command::Add, badRecord("d")},
          {1, Command::Move, {}},
          {1, Command::Change, badRecord("e")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = reopen(c.file);
        expectReportMatchesList();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            const Step& step = c.steps[i];
            showRecord(step.record);
            if (!step.boxes.empty())
                fillBoxes(step.boxes);
            switch (step.command) {
            case Command::Change:
                editor.BitBtn5->click();
                break;
            case Command::Add:
                editor.BitBtn6->click();
                break;
            case Command::Move:
                editor.BitBtn10->click();
                break;
            case Command::SplitThenChange:
                // As an author does it: 編集, the marks typed, 切分け, 変更.
                showRecord(step.record);
                editor.SpeedButton2->click();
                editor.Edit13->selectAll();
                typeKeys(editor.Edit13, QStringLiteral("She /has /lived /in /Tokyo.|"));
                test.random.draws = {0, 1, 2, 3, 4, 5, 6};
                editor.SpeedButton1->click();
                ASSERT_TRUE(recordVerdict().starts_with("✗ ")) << "the boxes now hold a bad record";
                editor.BitBtn5->click();
                showRecord(step.record);
                EXPECT_TRUE(recordVerdict().starts_with("✗ ")) << "stored as it was shown";
                break;
            case Command::Title:
                editor.Edit1->setTextBytes("Another title");
                QTest::mouseClick(editor.Label4, Qt::LeftButton);
                break;
            case Command::Clear:
                editor.BitBtn9->click();
                break;
            case Command::Save:
                save(path);
                break;
            case Command::Open:
                reopen(list());
                break;
            }
            expectReportMatchesList();
        }
    }
}
