// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "data/answerability.h"
#include "toolkit/display_text.h"
#include "toolkit/look.h"

#include <QLabel>

namespace {

// Checks that the editor's verdict strip agrees with the quiz on whether a record can be answered.
// Records are built as lists of fields, put into the boxes or opened as a file, and the strip's
// text and colour are compared with a verdict that verdictOn() gets straight from
// answerability::check(). That second route bypasses the editor, so a mistake in how the boxes are
// gathered shows up as a difference.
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
    // A file is a title line followed by the fields of each record; surplus lines go last and
    // stand for a record broken off early.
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
    // The end of the range is exclusive, so the added 1 takes in Choice7. All seven choices are
    // passed on, the empty ones too.
    parts.pieces.assign(fields.begin() + question::Choice1, fields.begin() + question::Choice7 + 1);
    parts.sentenceEnd = fields[question::SentenceEnd];
    parts.sentenceStart = fields[question::SentenceStart];
    return answerability::check(parts);
}

void typeKeys(QWidget* box, const QString& text)
{
    // One character at a time, so the verdict is worked out after every key as it is for an
    // author.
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
};

TEST_F(EditorCheckTest, TheVerdictFollowsTheBoxesAsTheAuthorTypes)
{
    Lines record = goodRecord("cats");
    // Only the English is missing, so the verdict depends on nothing but what is typed next.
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
    // The reason is taken from the boxes as they now stand, so the test does not repeat the
    // wording.
    EXPECT_EQ(recordVerdict(), "✗ " + verdictOn(boxTexts()).reason);
}

TEST_F(EditorCheckTest, EachKindOfBadRecordShowsItsReason)
{
    struct Case {
        const char* name;
        Lines fields;
    };
    // The record is taken by value, so each case spoils one field of its own copy.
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
        // Makes sure the quiz itself refuses the record; otherwise the lines below would compare
        // the wrong thing.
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

    // A bad record puts a verdict on the strip first, so the empty text afterwards shows that it
    // was removed.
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
    // The two differ only in the side of the slash on which the space lies: before the next word
    // it gives an answerable record, after the previous word it does not.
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
        // The draws are set anew for each case, so both are shuffled from the same numbers.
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
    // Shift-JIS has no Korean letters, so the box's text cannot be turned into the file's bytes
    // and there is nothing to hand to the quiz.
    typeKeys(editor.Edit4, QStringLiteral("한"));
    EXPECT_TRUE(recordVerdict().starts_with("✗ 文字 「한」")) << recordVerdict();
    EXPECT_TRUE(test.errors.texts.isEmpty()) << "no error box while typing";

    editor.Edit4->setTextBytes("like");
    EXPECT_EQ(recordVerdict(), kAnswerable);
}

TEST_F(EditorCheckTest, OpeningCountsTheCompleteRecordsThatCannotBeAnswered)
{
    Lines incompleteBad = badRecord("owls");
    // Dropping the last field leaves 10 of the 11 lines. The record is also a bad one, so counting
    // it would give 3 where 2 is expected, for dogs and mice.
    incompleteBad.pop_back();
    open(fileOf({goodRecord("cats"), badRecord("dogs"), goodRecord("birds"), badRecord("mice")}, incompleteBad));
    EXPECT_EQ(fileVerdict(), "この問題ファイルには解答できない問題が 2 問あります");
    EXPECT_EQ(look::textColour(editor.FileVerdictLabel), look::maroon());
    EXPECT_TRUE(editor.NextUnanswerableButton->isEnabled());
    EXPECT_EQ(recordVerdict(), kAnswerable) << "record 1 on screen";

    // Opening a sound file over the first has to clear both the count and the button, with nothing
    // left from the file before.
    reopen(fileOf({goodRecord("cats"), goodRecord("dogs")}));
    EXPECT_EQ(fileVerdict(), "解答できない問題はありません");
    EXPECT_FALSE(editor.NextUnanswerableButton->isEnabled());
}
