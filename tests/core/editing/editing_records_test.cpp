// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

namespace {

// The texts "new0" to "new10" differ from each other and from the file's, so a wrong field order
// or a leftover line is noticed.
RecordTexts newRecord()
{
    RecordTexts texts;
    for (int field = 0; field < question::RecordLines; ++field)
        texts[static_cast<size_t>(field)] = "new" + std::to_string(field);
    return texts;
}

Lines linesOf(const RecordTexts& texts)
{
    return Lines(texts.begin(), texts.end());
}

enum class Command { Store, Add, Move };

} // namespace

// Runs 18 combinations. The expected file is built from a list of whole records, apart from the
// editing, and the surplus lines are put in afterwards.
TEST_F(EditingRules, RecordCommandsOnFirstMiddleAndLastRecordsKeepSurplusLines)
{
    for (const int surplus : {0, 2}) {
        for (const Command command : {Command::Store, Command::Add, Command::Move}) {
            for (int position = 1; position <= 3; ++position) {
                SCOPED_TRACE(testing::Message() << "surplus " << surplus << ", command " << static_cast<int>(command)
                                                << ", record " << position);
                open(questionLines(3, surplus));
                // goToRecord counts from 0, the loop from 1 like the counters.
                editing.goToRecord(position - 1);

                std::vector<Lines> records{recordLines(1), recordLines(2), recordLines(3)};
                const auto at = records.begin() + (position - 1);
                // Stays empty for the other two commands, so adding it to the expected lines below
                // changes nothing for them.
                Lines movedToEnd;
                std::string expectedCounters;
                switch (command) {
                case Command::Store:
                    editing.storeOverRecord(newRecord());
                    *at = linesOf(newRecord());
                    expectedCounters = std::to_string(position) + "/3";
                    break;
                case Command::Add:
                    editing.addAsNewRecord(newRecord());
                    // The new record goes right after the one on screen and becomes the current
                    // one: from record 2 of 3 the counters go to "3/4".
                    records.insert(at + 1, linesOf(newRecord()));
                    expectedCounters = std::to_string(position + 1) + "/4";
                    break;
                case Command::Move:
                    editing.moveToEnd();
                    // Copied before the erase, which ends the life of the element and of the
                    // iterator.
                    movedToEnd = *at;
                    records.erase(at);
                    // The place stays and the record leaves it, so the number on screen is the
                    // same as before.
                    expectedCounters = std::to_string(position) + "/3";
                    break;
                }

                Lines expected{"Title"};
                for (const Lines& record : records)
                    expected = concat({expected, record});
                // A moved record goes behind the surplus lines, to the very end of the file, and
                // not behind the last whole record.
                expected = concat({expected, surplusLines(surplus), movedToEnd});
                EXPECT_EQ(lines(), expected);
                EXPECT_EQ(counters(), expectedCounters);
                EXPECT_EQ(editing.screen().title.text, "Title");
                if (command == Command::Move) {
                    const auto shown = expected.begin() + editing.position();
                    EXPECT_EQ(boxes(), Lines(shown, shown + 11)) << "whatever now stands at the place";
                } else {
                    EXPECT_EQ(boxes(), Lines(11, "")) << "emptied for the next entry";
                    EXPECT_EQ(editing.screen().markingLine.text, "");
                }
            }
        }
    }
}

TEST_F(EditingRules, CommandsOnAnIncompleteLastGroupStopAtTheMissingLine)
{
    // A title, one record and ten more lines: the second record lacks its last line.
    const Lines fresh = linesOf(newRecord());
    const Lines extras = surplusLines(10);
    struct Case {
        const char* name;
        std::function<void(Editing&)> command;
        Lines lines;
        std::string error;
    };
    const std::vector<Case> cases{
        {"store: ten lines written", [](Editing& e) { e.storeOverRecord(newRecord()); },
         concat({{"Title"}, recordLines(1), Lines(fresh.begin(), fresh.begin() + 10)}),
         "リストのインデックスが範囲を超えています (22)"},
        {"add: appended one line early", [](Editing& e) { e.addAsNewRecord(newRecord()); },
         concat({questionLines(1, 10), fresh}), "リストのインデックスが範囲を超えています (33)"},
        {"move: the group rotated", [](Editing& e) { e.moveToEnd(); },
         concat({{"Title"}, recordLines(1), Lines(extras.begin() + 1, extras.end()), {"extra1"}}),
         "リストのインデックスが範囲を超えています (22)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(questionLines(1, 10));
        // The showing fails, but the position stays on the incomplete group, which is what the
        // commands then work on.
        EXPECT_FALSE(failureOf([&] { editing.goToLast(); }).empty());

        EXPECT_EQ(failureOf([&] { c.command(editing); }), c.error);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_TRUE(editing.changedSinceSave());
    }
}

TEST_F(EditingRules, ClearingEmptiesTheRecordBoxesAndTheMarkingLineOnly)
{
    open(questionLines(2));
    editing.goToNext();
    // Gives the marking line a text and shows it; otherwise its emptying could not be told from
    // its initial state.
    editing.markUp("r2f1");
    // Copied, since the write counts are compared after the screen has changed.
    const EditingScreen before = editing.screen();

    editing.clearBoxes();
    const EditingScreen& after = editing.screen();
    EXPECT_EQ(boxes(), Lines(11, ""));
    for (size_t field = 0; field < after.fields.size(); ++field)
        EXPECT_EQ(after.fields[field].writes, before.fields[field].writes + 1);
    EXPECT_EQ(after.markingLine.text, "");
    EXPECT_TRUE(after.markingLineShown) << "a shown marking line stays shown";
    EXPECT_EQ(after.title.writes, before.title.writes) << "the title box keeps what was typed";
    EXPECT_EQ(lines(), questionLines(2));
    EXPECT_EQ(counters(), "2/2");
}

TEST_F(EditingRules, SettingTheTitleChangesLineZeroAndNothingElse)
{
    open(questionLines(2));
    const EditingScreen before = editing.screen();
    editing.setTitle("New title");
    EXPECT_EQ(lines(), concat({{"New title"}, recordLines(1), recordLines(2)}));
    EXPECT_EQ(editing.screen().title.text, "New title");
    EXPECT_EQ(editing.screen().title.writes, before.title.writes) << "the box shows the title already";
    // An unchanged write count means the record was not shown again, so text typed into its boxes
    // would survive a new title.
    EXPECT_EQ(editing.screen().fields[0].writes, before.fields[0].writes);
}

TEST_F(EditingRules, AFileBuiltFromNothingKeepsTheOrderOfEntry)
{
    RecordTexts a, b, c;
    a.fill("a"), b.fill("b"), c.fill("c");
    editing.setTitle("Lesson");
    // A new file already holds one empty record. Storing over it makes this the first record, with
    // no empty one left in front.
    editing.storeOverRecord(a);
    editing.addAsNewRecord(b);
    // Lands behind the second record because the add before made that one current.
    editing.addAsNewRecord(c);
    EXPECT_EQ(counters(), "3/3");
    EXPECT_EQ(lines(), concat({{"Lesson"}, linesOf(a), linesOf(b), linesOf(c)}));
}
