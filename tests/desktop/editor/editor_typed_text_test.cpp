// SPDX-License-Identifier: GPL-3.0-or-later
// Text typed into the record boxes is never dropped without a question, an
// empty record is never stored, and 削除 takes a record out after asking.
#include "editor_fixture.h"
#include "support/text_routes.h"
#include "toolkit/display_text.h"

#include <QAccessible>
#include <QLabel>
#include <functional>

namespace {

// Selecting the old contents first makes the typed text replace them; otherwise the two would be
// joined.
void typeOver(TEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    typeText(box, text);
}

void pasteOver(TEdit* box, const QString& text)
{
    box->selectAll();
    pasteWithKeys(box, text);
}

void commitOver(TEdit* box, const QString& text)
{
    box->selectAll();
    commitThroughInputMethod(box, text);
}

// What screen readers, voice input and automation tools do.
void setAccessibleValue(TEdit* box, const QString& text)
{
    QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, text);
}

// One way for text to reach a box. The common signature lets the same test body run over all of
// them, and the name identifies the failing route in the trace.
struct Route {
    const char* name;
    std::function<void(TEdit*, const QString&)> enter;
};

const std::vector<Route> kRoutes{
    {"keys", typeOver},
    {"paste", pasteOver},
    {"input method", commitOver},
    {"accessible value", setAccessibleValue},
    {"accessible editable text", replaceThroughAccessibility},
};

using ButtonOf = TButton* TPlivEdit::*;

} // namespace

// Four commands with three answers give twelve passes, each from a freshly opened file with record
// 2 of 3 on screen. Save and Discard both let the command go on, and they differ in whether the
// list receives the text; Cancel stops the command and leaves list, position and box alone.
TEST_F(EditorTest, TypedTextIsOfferedBeforeAnythingDropsIt)
{
    struct Command {
        const char* name;
        ButtonOf button;
        std::string countersAfter; // when it went on
    };
    const std::vector<Command> commands{
        {"進む", &TPlivEdit::BitBtn4, "3/3"},
        {"戻る", &TPlivEdit::BitBtn8, "1/3"},
        {"最後", &TPlivEdit::BitBtn7, "3/3"},
        {"次の要確認問題へ", &TPlivEdit::NextUnanswerableButton, "3/3"},
    };
    // The list expected after Save: the English line of record 2 is replaced and the other lines
    // stay as they were.
    Lines typedRecord = recordLines(2);
    typedRecord[question::English] = "typed";
    const Lines typedList = concat({{"Title"}, recordLines(1), typedRecord, recordLines(3)});
    for (const Command& command : commands) {
        for (const UnsavedChoice choice : {UnsavedChoice::Cancel, UnsavedChoice::Discard, UnsavedChoice::Save}) {
            SCOPED_TRACE(testing::Message() << command.name << ", answer " << static_cast<int>(choice));
            reopen(questionLines(3));
            editor.BitBtn4->click();
            typeOver(editor.Edit3, QStringLiteral("typed"));
            test.dialogs.unsavedAnswers = {choice};

            (editor.*command.button)->click();
            // Exactly one question per pass: answering Save must not lead to a second one about
            // the changed file, since moving between records does not drop the file.
            ASSERT_EQ(test.dialogs.unsavedQuestions.size(), 1);
            EXPECT_EQ(test.dialogs.unsavedQuestions[0].toStdString(),
                      "問題 2 に入力した内容が、まだ問題ファイルに入っていません。問題 2 を変更しますか？");
            EXPECT_EQ(test.dialogs.storeCaptions.last(), QStringLiteral("変更")) << "the button answers the question";
            EXPECT_EQ(list(), choice == UnsavedChoice::Save ? typedList : questionLines(3));
            if (choice == UnsavedChoice::Cancel) {
                EXPECT_EQ(counters(), "2/3");
                EXPECT_EQ(editor.Edit3->textBytes(), "typed") << "kept for the author";
            } else {
                EXPECT_EQ(counters(), command.countersAfter);
            }
            EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join('\n').toStdString();
        }
    }
}

TEST_F(EditorTest, OpeningAnotherFileOffersTypedTextBeforeTheFile)
{
    open(questionLines(2));
    typeOver(editor.Edit4, QStringLiteral("typed"));
    test.dialogs.unsavedAnswers = {UnsavedChoice::Cancel};
    editor.BitBtn2->click();
    // The one request counted here comes from the open() above, so the cancelled click added none.
    EXPECT_EQ(test.dialogs.openRequests.size(), 1u) << "a cancelled question shows no open dialog";
    EXPECT_EQ(editor.Edit4->textBytes(), "typed");

    test.log.events.clear();
    // The answers are used in order. Save puts the typed text into the list, which makes the file
    // itself changed and brings up the second question; Cancel there stops before an open dialog,
    // so the list can still be inspected.
    test.dialogs.unsavedAnswers = {UnsavedChoice::Save, UnsavedChoice::Cancel};
    editor.BitBtn2->click();
    EXPECT_EQ(test.log.events, (std::vector<std::string>{"unsaved-question", "unsaved-question"}))
        << "the typed text, then the file now changed";
    // lineOf counts records from 0, so this is the first record.
    EXPECT_EQ(list()[question::lineOf(0, question::Choice1)], "typed");
}

TEST_F(EditorTest, NothingTypedAsksNothing)
{
    open(questionLines(3));
    editor.BitBtn4->click();
    editor.BitBtn7->click();
    editor.BitBtn8->click();
    editor.BitBtn9->click(); // クリア: empty boxes hold nothing typed
    editor.BitBtn4->click();
    editor.BitBtn5->click(); // 変更 of the record shown: the boxes are emptied for the next entry
    editor.BitBtn4->click();
    // One answer is enough: storing the record with 変更 marks the file changed even though its
    // lines are the same, and opening the other file then asks about that alone.
    test.dialogs.unsavedAnswers = {UnsavedChoice::Discard};
    open(questionLines(1), "other.plv");
    EXPECT_EQ(test.dialogs.unsavedQuestions.size(), 1) << "only the file changed by 変更";
    EXPECT_TRUE(editor.canClose());
}

// After クリア the boxes no longer stand for record 1, so Save adds a record instead of changing the
// one last shown. It goes in directly after record 1, not at the end: 1, 9, 2. The click on 進む
// then moves on from the added record 2 to record 3.
TEST_F(EditorTest, ANewRecordTypedIntoEmptiedBoxesIsAddedNotWrittenOver)
{
    open(questionLines(2));
    editor.BitBtn9->click(); // クリア
    fillBoxes(recordLines(9));
    test.dialogs.unsavedAnswers = {UnsavedChoice::Save};
    editor.BitBtn4->click();
    EXPECT_EQ(test.dialogs.unsavedQuestions.join("").toStdString(),
              "入力した問題が、まだ問題ファイルに入っていません。新しい問題として追加しますか？");
    EXPECT_EQ(test.dialogs.storeCaptions, QStringList{QStringLiteral("追加")});
    EXPECT_EQ(list(), concat({{"Title"}, recordLines(1), recordLines(9), recordLines(2)}));
    EXPECT_EQ(counters(), "3/3") << "on from the record added";
}

TEST_F(EditorTest, TypedTextAtTheEndOfTheProgramIsOfferedToo)
{
    open(questionLines(1));
    typeOver(editor.Edit2, QStringLiteral("typed"));
    test.dialogs.unsavedAnswers = {UnsavedChoice::Cancel};
    // Cancel keeps the typed text in the box, which is why the second canClose() has something to
    // ask about again.
    EXPECT_FALSE(editor.canClose());
    test.dialogs.unsavedAnswers = {UnsavedChoice::Discard};
    EXPECT_TRUE(editor.canClose());
}

TEST_F(EditorTest, DeleteTakesTheRecordOnScreenOutAfterAsking)
{
    open(questionLines(3));
    editor.BitBtn4->click();

    editor.DeleteButton->click(); // no answer scripted: "no"
    EXPECT_EQ(test.dialogs.deleteQuestions, QStringList{QStringLiteral("問題 2 を問題ファイルから削除しますか？")});
    EXPECT_EQ(list(), questionLines(3));

    // The same click with a yes takes out record 2, leaving 1 and 3 in their order. The earlier
    // refusal must have left the list whole for this result to hold.
    test.dialogs.deleteAnswers = {true};
    editor.DeleteButton->click();
    EXPECT_EQ(list(), concat({{"Title"}, recordLines(1), recordLines(3)}));
    test.dialogs.unsavedAnswers = {UnsavedChoice::Cancel};
    EXPECT_FALSE(editor.canClose()) << "a change never saved";
}

// Record 3 of good, bad, good, bad, bad, good re-split badly, the texts put
// into the boxes by each route: the file's count and the jump follow.
TEST_F(EditorTest, TheFilesCountFollowsARecordChangedByEveryRoute)
{
    // A full record of 11 lines in file order, from the Japanese line to the sentence start; bad()
    // relies on that order when it blanks one line by index.
    const auto good = [](const std::string& word) {
        return Lines{
            sjis("猫が好きです。"), "I like " + word + ".", "like", "", "", "", "", "", "", " " + word + ".", "I"};
    };
    // An empty sentence start is enough to make a record count as unanswerable.
    const auto bad = [&](const std::string& word) {
        Lines record = good(word);
        record[question::SentenceStart] = "";
        return record;
    };
    // Every button clicked as a user clicks it, and pressed through its
    // accessible action as a screen reader or an automation tool presses it,
    // each step following the last at once.
    const std::vector<std::pair<const char*, std::function<void(TButton*)>>> presses{
        {"click", [](TButton* button) { button->click(); }},
        {"accessible press", pressAccessibly},
    };
    for (const Route& route : kRoutes) {
        for (const auto& [pressName, press] : presses) {
            SCOPED_TRACE(testing::Message() << route.name << ", " << pressName);
            // Records 2, 4 and 5 are bad at first, so the count starts at 3 and becomes 4 once
            // record 3 is spoiled.
            reopen(concat({{"Title"}, good("a"), bad("b"), good("c"), bad("d"), bad("e"), good("f")}));
            editor.show();
            // Two steps forward from record 1 reach record 3, the one to be changed.
            press(editor.BitBtn4);
            press(editor.BitBtn4);
            route.enter(editor.Edit3, QStringLiteral("She has lived in Tokyo."));
            // The order of these steps matters: marking up copies the English into the marking
            // line, the marked text then replaces that copy, the split reads the marks into the
            // boxes, and 変更 stores the boxes in the list.
            press(editor.SpeedButton2);
            route.enter(editor.Edit13, QStringLiteral("She /has /lived /in /Tokyo.|"));
            // Fixed draws make the split give the same result on each pass.
            test.random.draws = {0, 0};
            press(editor.SpeedButton1);
            press(editor.BitBtn5);
            // 変更 has emptied the boxes, so stepping away and back loads a stored record again and
            // the verdict below judges stored lines.
            press(editor.BitBtn4);
            press(editor.BitBtn8);

            EXPECT_TRUE(editor.RecordVerdictLabel->text().startsWith(QStringLiteral("✗ ")));
            EXPECT_EQ(editor.FileVerdictLabel->text().toStdString(),
                      "この問題ファイルには解答できない問題が 4 問あります");
            // Starting from record 1 makes the four jumps predictable; finding 3 between 2 and 4
            // shows that the jump uses the changed record and not a list of bad records made when
            // the file was opened.
            editor.editing().goToFirst();
            std::vector<std::string> jumps;
            for (int i = 0; i < 4; ++i) {
                press(editor.NextUnanswerableButton);
                jumps.push_back(editor.Label1->caption());
            }
            EXPECT_EQ(jumps, (std::vector<std::string>{"2", "3", "4", "5"}));
            EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join('\n').toStdString();
            EXPECT_TRUE(test.dialogs.unsavedQuestions.isEmpty()) << "nothing typed was left behind";
        }
    }
}
