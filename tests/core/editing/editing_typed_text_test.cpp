// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

namespace {

// Expects at most 11 lines, as the copy does not check the size of the target.
RecordTexts textsOf(const Lines& lines)
{
    RecordTexts texts;
    std::copy(lines.begin(), lines.end(), texts.begin());
    return texts;
}

// Takes the texts by value, so the caller's record stays as it was and calls can be nested to
// change several fields.
RecordTexts typedOver(RecordTexts texts, int field, const std::string& text)
{
    texts[static_cast<size_t>(field)] = text;
    return texts;
}

} // namespace

// The boxes' texts are handed in, as the window would read them, and compared with what the last
// showing or emptying left. A split writes boxes too but does not renew that state, so its result
// counts as text still to be stored.
TEST_F(EditingRules, TextDiffersFromWhatTheLastShowingOrEmptyingLeft)
{
    const RecordTexts empty{};
    struct Case {
        const char* name;
        std::function<void(Editing&)> before;
        // What the window's boxes hold at the moment of asking, not what the editing last wrote.
        RecordTexts boxes;
        bool unstored;
    };
    const std::vector<Case> cases{
        {"the record as shown", [](Editing&) {}, textsOf(recordLines(1)), false},
        {"one box typed over", [](Editing&) {}, typedOver(textsOf(recordLines(1)), question::English, "typed"), true},
        {"boxes emptied, nothing typed", [](Editing& e) { e.clearBoxes(); }, empty, false},
        {"boxes emptied, then typed", [](Editing& e) { e.clearBoxes(); }, typedOver(empty, question::Japanese, "x"),
         true},
        {"a split into the boxes", [](Editing& e) { e.splitMarkedLine("r1f10/ a|", [] { return 0; }); },
         typedOver(typedOver(textsOf(recordLines(1)), question::Choice1, "a"), question::SentenceEnd, ""), true},
        {"a record stored", [](Editing& e) { e.storeOverRecord(RecordTexts{"stored"}); }, empty, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shows record 1 afresh, which sets the state to compare with before the case's own step.
        open(questionLines(2));
        c.before(editing);
        EXPECT_EQ(editing.holdsUnstoredText(c.boxes), c.unstored);
    }
}

TEST_F(EditingRules, TypedTextIsStoredOverTheRecordShownOrAsANewRecord)
{
    // Only the English differs from the record shown, so the other ten lines must come back
    // unaltered.
    const RecordTexts typed = typedOver(textsOf(recordLines(1)), question::English, "typed");
    open(questionLines(2));
    // The boxes show record 1, so the text replaces that record and the count stays at 2.
    editing.storeTypedText(typed);
    EXPECT_EQ(lines(), concat({{"Title"}, Lines(typed.begin(), typed.end()), recordLines(2)}));
    EXPECT_EQ(counters(), "1/2");

    const RecordTexts fresh = typedOver({}, question::Japanese, "new");
    // Emptied boxes no longer stand for the record on screen, which makes the next store an add.
    editing.clearBoxes();
    editing.storeTypedText(fresh);
    EXPECT_EQ(lines(),
              concat({{"Title"}, Lines(typed.begin(), typed.end()), Lines(fresh.begin(), fresh.end()), recordLines(2)}))
        << "boxes emptied for the next entry hold a new record";
    // The new record went in behind the first, so it is number 2 and the old second record is now
    // the third.
    EXPECT_EQ(counters(), "2/3");
}

TEST_F(EditingRules, AnEmptyRecordIsRefusedAndNoneIsLeftBehind)
{
    // The same text is expected from both commands, whether they would overwrite or insert.
    const std::string refusal = "空の問題は登録できません。和文や英文を入力してください。";
    struct Case {
        const char* name;
        std::function<void(Editing&)> command;
    };
    const std::vector<Case> cases{
        {"store", [](Editing& e) { e.storeOverRecord({}); }},
        {"add", [](Editing& e) { e.addAsNewRecord({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(questionLines(2));
        // The refusal has to come before the first line is written: lines and changed state are
        // those of the opened file.
        EXPECT_EQ(failureOf([&] { c.command(editing); }), refusal);
        EXPECT_EQ(lines(), questionLines(2));
        EXPECT_FALSE(editing.changedSinceSave());
    }

    // A new file's empty record is filled in by an add, not left before it.
    Editing fresh;
    RecordTexts first;
    // Any text would do; filling the fields equally keeps the expected record short.
    first.fill("a");
    fresh.addAsNewRecord(first);
    // Adding normally inserts behind the record on screen, which here would give 23 lines with an
    // empty first record. A file of one empty record has that record replaced and keeps 12 lines.
    EXPECT_EQ(fresh.lines().toVector(), concat({{""}, Lines(11, "a")}));
    EXPECT_EQ(fresh.screen().recordCount, 1);
}

TEST_F(EditingRules, DeletingTakesTheRecordOnScreenOut)
{
    struct Case {
        const char* name;
        int records;
        int surplus;
        // The minus one further down turns it into the index from 0 that goToRecord takes.
        int deleted; // from 1
        Lines lines;
        std::string counters;
    };
    // Deleting keeps the number on screen, as the next record moves up, unless the last one goes:
    // then "3/3" becomes "2/2". Surplus lines close up behind the remaining records. The file does
    // not fall below one record, so deleting the only one leaves 11 empty lines.
    const std::vector<Case> cases{
        {"the first", 3, 0, 1, concat({{"Title"}, recordLines(2), recordLines(3)}), "1/2"},
        {"one in the middle", 3, 0, 2, concat({{"Title"}, recordLines(1), recordLines(3)}), "2/2"},
        {"the last: the one before comes", 3, 2, 3,
         concat({{"Title"}, recordLines(1), recordLines(2), {"extra1", "extra2"}}), "2/2"},
        {"the only one: an empty one in its place", 1, 0, 1, concat({{"Title"}, Lines(11, "")}), "1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(questionLines(c.records, c.surplus));
        editing.goToRecord(c.deleted - 1);
        editing.deleteRecord();
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(counters(), c.counters);
        EXPECT_TRUE(editing.changedSinceSave());
        // The line index of the record now shown. After deleting record 2 of 3 it is 12, where the
        // former third record starts.
        const int shown = editing.position();
        // Compared with the expected file, not with the editing's own lines, so the boxes and the
        // lines are checked apart. The 11 lines are there in each case because a whole record
        // remains.
        EXPECT_EQ(boxes(), Lines(c.lines.begin() + shown, c.lines.begin() + shown + 11));
    }
}

TEST_F(EditingRules, TheCaptionNamesTheFileLastOpenedOrSaved)
{
    const std::string opened = open(questionLines(1));
    EXPECT_EQ(editing.screen().captionFile, opened);
    const std::string saved = dir.file("saved.plv");
    // A successful save moves the caption to the new file without opening it.
    editing.saveAs(saved);
    EXPECT_EQ(editing.screen().captionFile, saved);
    // The folder is missing, so the save fails. The caption still names the file last written,
    // although fileName takes over the failed name.
    EXPECT_FALSE(failureOf([&] { editing.saveAs(dir.file("no-such-folder/x.plv")); }).empty());
    EXPECT_EQ(editing.screen().captionFile, saved) << "a file not written is not named";
}
