// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

#include <filesystem>

// Checks how a new, opened or saved file reaches the lines, the screen and the name, and what
// counts as a change since the last save. The tests share the fixture's way of working: a question
// file is written into the temporary folder, opened, changed by a command and compared. A name is
// taken over even when reading or writing fails, while the lines and the pending changes stay as
// they were.
TEST_F(EditingRules, ANewFileIsATitleAndOneEmptyRecordOnScreen)
{
    EXPECT_EQ(lines(), Lines(12, ""));
    EXPECT_EQ(editing.position(), 1);
    EXPECT_EQ(editing.fileName(), "");
    EXPECT_FALSE(editing.changedSinceSave());
    EXPECT_EQ(counters(), "1/1");
    EXPECT_EQ(boxes(), Lines(11, ""));
    EXPECT_EQ(editing.screen().fields[0].writes, 1u) << "the empty record is shown";
    EXPECT_FALSE(editing.screen().captionFile);
    EXPECT_EQ(editing.screen().markingLine.writes, 0u) << "the marking line keeps the layout's text";
}

TEST_F(EditingRules, OpeningShowsTheFirstRecordAndFillsUpShortFiles)
{
    struct Case {
        const char* name;
        Lines file;
        // A file of fewer than 12 lines is filled up with empty ones: five lines get seven more. A
        // longer file keeps its length, surplus line included.
        Lines lines;
    };
    const std::vector<Case> cases{
        {"a title only", {"Title"}, concat({{"Title"}, Lines(11, "")})},
        {"an empty file", {}, Lines(12, "")},
        {"five lines", {"Title", "a", "b", "c", "d"}, concat({{"Title", "a", "b", "c", "d"}, Lines(7, "")})},
        {"two records and a surplus line", questionLines(2, 1), questionLines(2, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editing.goToLast();
        // Moving even an only record counts as a change, so the unchanged state checked below has
        // to come from the opening.
        editing.moveToEnd();
        const std::string path = open(c.file);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(editing.fileName(), path);
        EXPECT_EQ(editing.screen().captionFile, path);
        EXPECT_EQ(editing.position(), 1);
        EXPECT_FALSE(editing.changedSinceSave());
        EXPECT_EQ(editing.screen().title.text, c.lines[0]);
        EXPECT_EQ(boxes(), Lines(c.lines.begin() + 1, c.lines.begin() + 12));
        EXPECT_EQ(editing.screen().recordNumber, 1);
    }
}

TEST_F(EditingRules, AFileThatCannotBeReadChangesOnlyTheName)
{
    const std::string opened = open(questionLines(2));
    editing.goToNext();
    // Makes the lines differ from the file and leaves the second record on screen, so a partial
    // reset by the failed opening would show.
    editing.moveToEnd();
    const Lines changed = lines();
    const std::string missing = dir.file("missing.plv");

    EXPECT_EQ(failureOf([&] { editing.open(missing); }), "ファイル " + missing + " は開けません");
    EXPECT_EQ(editing.fileName(), missing) << "the next save proposes it";
    // The caption and the file name part here: the caption stays with the file whose lines are
    // being edited.
    EXPECT_EQ(editing.screen().captionFile, opened);
    EXPECT_EQ(lines(), changed);
    EXPECT_TRUE(editing.changedSinceSave());
    EXPECT_EQ(counters(), "2/2");
}

TEST_F(EditingRules, SavingWritesTheLinesBackByteForByte)
{
    // The byte \xFF cannot occur in UTF-8, so a text conversion between reading and writing would
    // spoil the comparison.
    const Lines file = concat({{"\x91\xE6\x82\x54\x89\xDB \xFF"}, recordLines(1), {"surplus", "\x82\xA0"}});
    const std::string opened = open(file);
    // The same title again: a change is pending for the save to clear, yet the expected bytes are
    // still those of the file opened.
    editing.setTitle("\x91\xE6\x82\x54\x89\xDB \xFF");
    ASSERT_TRUE(editing.changedSinceSave());

    // A second path, so that the bytes compared cannot be those the fixture wrote.
    const std::string copy = dir.file("copy.plv");
    editing.saveAs(copy);
    EXPECT_EQ(readBytes(copy), crlfText(file));
    EXPECT_EQ(editing.fileName(), copy);
    EXPECT_FALSE(editing.changedSinceSave());
}

TEST_F(EditingRules, AFileThatCannotBeWrittenKeepsItsNameAndTheChanges)
{
    open(questionLines(1));
    editing.moveToEnd();
    // The folder does not exist, so the file cannot be created in it.
    const std::string unwritable = dir.file("no-such-folder/out.plv");

    EXPECT_EQ(failureOf([&] { editing.saveAs(unwritable); }), "ファイル " + unwritable + " を作成できません");
    EXPECT_EQ(editing.fileName(), unwritable);
    EXPECT_TRUE(editing.changedSinceSave());
    EXPECT_FALSE(std::filesystem::exists(unwritable));
}

TEST_F(EditingRules, WhatCountsAsAChangeSinceTheLastSave)
{
    struct Case {
        const char* name;
        std::function<void(Editing&)> operation;
        bool changed;
    };
    // Only the first field has text. One is enough, as a record is refused only when it is empty
    // throughout.
    const RecordTexts typed{"typed"};
    const std::vector<Case> cases{
        {"store over the record", [&](Editing& e) { e.storeOverRecord(typed); }, true},
        {"add a record", [&](Editing& e) { e.addAsNewRecord(typed); }, true},
        {"move a record", [](Editing& e) { e.moveToEnd(); }, true},
        {"set the title", [](Editing& e) { e.setTitle("New"); }, true},
        {"go to other records", [](Editing& e) { e.goToNext(), e.goToLast(), e.goToPrevious(); }, false},
        {"clear the boxes", [](Editing& e) { e.clearBoxes(); }, false},
        {"mark up and split", [](Editing& e) { e.markUp("I go."), e.splitMarkedLine("I/ go.|", [] { return 0; }); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening clears the changed state that the case before may have left.
        open(questionLines(3));
        c.operation(editing);
        EXPECT_EQ(editing.changedSinceSave(), c.changed);
    }
}

TEST_F(EditingRules, EveryOperationTellsTheWindowOnceAlsoWhenItFails)
{
    int changes = 0;
    editing.setChangeHandler([&] { ++changes; });
    editing.storeOverRecord(RecordTexts{"typed"}); // shows the record and clears the boxes inside
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(failureOf([&] { editing.open(dir.file("missing.plv")); }).empty());
    // The count runs on from 1, so the failed opening added exactly one call.
    EXPECT_EQ(changes, 2);
}
