// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"
#include "toolkit/display_text.h"

#include <QAccessible>
#include <QTest>
#include <functional>

namespace {

Lines newRecord()
{
    Lines lines;
    for (int field = 0; field < question::RecordLines; ++field)
        lines.push_back("new" + std::to_string(field));
    return lines;
}

enum class Command { Change, Add, Move };

} // namespace

TEST_F(EditorTest, RecordCommandsOnFirstMiddleAndLastRecordsKeepSurplusLines)
{
    for (const int surplus : {0, 2}) {
        for (const Command command : {Command::Change, Command::Add, Command::Move}) {
            for (int position = 1; position <= 3; ++position) {
                SCOPED_TRACE(testing::Message() << "surplus " << surplus << ", command " << static_cast<int>(command)
                                                << ", record " << position);
                reopen(questionFile(3, surplus));
                for (int step = 1; step < position; ++step)
                    editor.BitBtn4->click();

                std::vector<Lines> records{recordLines(1), recordLines(2), recordLines(3)};
                const auto at = records.begin() + (position - 1);
                Lines movedToEnd;
                std::string expectedCounters;
                fillBoxes(newRecord());
                switch (command) {
                case Command::Change:
                    editor.BitBtn5->click();
                    *at = newRecord();
                    expectedCounters = std::to_string(position) + "/3";
                    break;
                case Command::Add:
                    editor.BitBtn6->click();
                    records.insert(at + 1, newRecord());
                    expectedCounters = std::to_string(position + 1) + "/4";
                    break;
                case Command::Move:
                    editor.BitBtn10->click();
                    movedToEnd = *at;
                    records.erase(at);
                    expectedCounters = std::to_string(position) + "/3";
                    break;
                }

                Lines expected{"Title"};
                for (const Lines& record : records)
                    expected = concat({expected, record});
                expected = concat({expected, surplusLines(surplus), movedToEnd});
                EXPECT_EQ(list(), expected);
                EXPECT_EQ(counters(), expectedCounters);
                EXPECT_EQ(editor.Edit1->textBytes(), "Title");
                if (command == Command::Move) {
                    const auto shown = expected.begin() + editor.editing().position();
                    EXPECT_EQ(boxTexts(), Lines(shown, shown + 11)) << "whatever now stands at the place";
                } else {
                    EXPECT_EQ(boxTexts(), Lines(11, "")) << "emptied for the next entry";
                }
                EXPECT_TRUE(test.errors.texts.isEmpty());
            }
        }
    }
}

TEST_F(EditorTest, MovingRecordTwoOfThreeShowsRecordThreeUnderNumberTwo)
{
    open(questionFile(3));
    editor.BitBtn4->click();
    editor.BitBtn10->click();
    EXPECT_EQ(list(), concat({{"Title"}, recordLines(1), recordLines(3), recordLines(2)}));
    EXPECT_EQ(counters(), "2/3");
    EXPECT_EQ(boxTexts(), recordLines(3));
}

TEST_F(EditorTest, CommandsOnAnIncompleteLastGroupStopAtTheMissingLine)
{
    // A title, one record and ten more lines: the second record lacks its last line.
    const Lines title = {"Title"};
    const Lines fresh = newRecord();
    const Lines extras = surplusLines(10);
    struct Case {
        const char* name;
        TButton* TPlivEdit::*button;
        Lines list;
        const char* error;
        Lines boxes;
    };
    const std::vector<Case> cases{
        {"変更: ten lines written, the boxes untouched", &TPlivEdit::BitBtn5,
         concat({title, recordLines(1), Lines(fresh.begin(), fresh.begin() + 10)}),
         "リストのインデックスが範囲を超えています (22)", fresh},
        {"追加: appended one line early, the boxes refilled up to the failure", &TPlivEdit::BitBtn6,
         concat({questionFile(1, 10), fresh}), "リストのインデックスが範囲を超えています (33)",
         concat({Lines(fresh.begin() + 1, fresh.end()), {"new10"}})},
        {"移動: the group rotated", &TPlivEdit::BitBtn10,
         concat({title, recordLines(1), Lines(extras.begin() + 1, extras.end()), {"extra1"}}),
         "リストのインデックスが範囲を超えています (22)",
         concat({Lines(extras.begin() + 1, extras.end()), {"extra1", "new10"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen(questionFile(1, 10));
        editor.BitBtn7->click();
        test.errors.texts.clear();
        fillBoxes(fresh);

        (editor.*c.button)->click();
        EXPECT_EQ(list(), c.list);
        EXPECT_EQ(test.errors.texts, QStringList{QString::fromUtf8(c.error)});
        EXPECT_EQ(boxTexts(), c.boxes);
    }
}

TEST_F(EditorTest, ClearEmptiesTheBoxesAndLeavesListTitleAndMarkingLineShown)
{
    open(questionFile(2));
    editor.BitBtn4->click();
    editor.SpeedButton2->click();
    editor.Edit1->setTextBytes("unstored title");

    editor.BitBtn9->click();
    EXPECT_EQ(boxTexts(), Lines(11, ""));
    EXPECT_TRUE(editor.Edit13->isVisibleTo(&editor));
    EXPECT_EQ(editor.Edit13->textBytes(), "");
    EXPECT_EQ(editor.Edit1->textBytes(), "unstored title");
    EXPECT_EQ(list(), questionFile(2));
    EXPECT_EQ(counters(), "2/2");
}

TEST_F(EditorTest, ATitleIsStoredOnlyByAClickOnItsLabel)
{
    open(questionFile(2));
    editor.Edit1->setTextBytes("lost title");
    editor.BitBtn4->click();
    EXPECT_EQ(editor.Edit1->textBytes(), "Title");

    editor.Edit1->setTextBytes("New title");
    editor.Edit2->setTextBytes("typed");
    QTest::mouseClick(editor.Label4, Qt::LeftButton);
    EXPECT_EQ(list(), concat({{"New title"}, recordLines(1), recordLines(2)}));
    EXPECT_EQ(editor.Edit2->textBytes(), "typed") << "the title command refreshes nothing";

    // A screen reader presses the label as it presses a button.
    editor.Edit1->setTextBytes("Read title");
    pressAccessibly(editor.Label4);
    EXPECT_EQ(list().front(), "Read title");
}

TEST_F(EditorTest, AFileBuiltFromNothingKeepsTheOrderOfEntry)
{
    const Lines a = recordLines(1), b = recordLines(2), c = recordLines(3);
    editor.Edit1->setTextBytes("Lesson");
    QTest::mouseClick(editor.Label4, Qt::LeftButton);
    fillBoxes(a);
    editor.BitBtn5->click();
    fillBoxes(b);
    editor.BitBtn6->click();
    fillBoxes(c);
    editor.BitBtn6->click();
    EXPECT_EQ(counters(), "3/3");

    save(dir.file("lesson"));
    EXPECT_EQ(readBytes(dir.file("lesson")), crlfText(concat({{"Lesson"}, a, b, c})));
}

TEST_F(EditorTest, TextCodePage932CannotHoldIsRefusedBeforeAnythingIsStored)
{
    struct Case {
        const char* name;
        TEdit* TPlivEdit::*box;
        std::function<void(TPlivEdit&)> command;
    };
    const std::vector<Case> cases{
        {"変更", &TPlivEdit::Edit12, [](TPlivEdit& e) { e.BitBtn5->click(); }},
        {"追加", &TPlivEdit::Edit5, [](TPlivEdit& e) { e.BitBtn6->click(); }},
        {"タイトル", &TPlivEdit::Edit1, [](TPlivEdit& e) { QTest::mouseClick(e.Label4, Qt::LeftButton); }},
        {"編集", &TPlivEdit::Edit3, [](TPlivEdit& e) { e.SpeedButton2->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(questionFile(2));
        test.errors.texts.clear();
        TEdit* box = editor.*c.box;
        typeText(box, QStringLiteral("é"));
        const QString typed = box->text();

        c.command(editor);
        ASSERT_EQ(test.errors.texts.size(), 1);
        EXPECT_TRUE(test.errors.texts[0].contains(QStringLiteral("é"))) << test.errors.texts[0].toStdString();
        EXPECT_EQ(list(), questionFile(2));
        EXPECT_EQ(editor.editing().position(), 1);
        EXPECT_EQ(box->text(), typed) << "the box keeps the text for the user to correct";
        EXPECT_FALSE(editor.Edit13->isVisibleTo(&editor));
    }
}

// Screen readers, voice input and on-screen keyboards put text into a box
// without a single key press; 変更 must store what the box shows.
TEST_F(EditorTest, TextSetThroughAccessibilityIsStoredAndSaved)
{
    const auto setByAssistiveTechnology = [](TEdit* box, const QString& text) {
        QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, text);
    };
    const std::string path = open(questionFile(2));

    setByAssistiveTechnology(editor.Edit3, QStringLiteral("I like cats."));
    editor.BitBtn5->click();
    Lines changed = recordLines(1);
    changed[question::English] = "I like cats.";
    EXPECT_EQ(list(), concat({{"Title"}, changed, recordLines(2)}));

    // The boxes are empty now: a box set the same way fills a record on its own.
    setByAssistiveTechnology(editor.Edit2, QStringLiteral("猫が好きです。"));
    editor.BitBtn5->click();
    Lines second(question::RecordLines, "");
    second[question::Japanese] = sjis("猫が好きです。");

    save(path);
    EXPECT_EQ(readBytes(path), crlfText(concat({{"Title"}, second, recordLines(2)})));
    EXPECT_TRUE(test.errors.texts.isEmpty());
}
