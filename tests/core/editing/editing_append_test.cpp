// SPDX-License-Identifier: GPL-3.0-or-later
// Records made elsewhere (a list imported) added to the edited file.
#include "editing_fixture.h"

namespace {

// Each text names its record and field, as "i2f3" for field 3 of record 2, so a line that lands in
// the wrong place shows where it came from.
RecordTexts imported(int number)
{
    RecordTexts texts;
    for (int field = 0; field < question::RecordLines; ++field)
        texts[static_cast<size_t>(field)] = "i" + std::to_string(number) + "f" + std::to_string(field);
    return texts;
}

// Fields become lines in index order, the order in which a record stands in the file.
Lines linesOf(const RecordTexts& texts)
{
    return Lines(texts.begin(), texts.end());
}

} // namespace

TEST_F(EditingRules, AppendedRecordsFollowTheLastWholeRecordAndTheFirstOfThemIsShown)
{
    const Lines twoRecords = questionLines(2);
    Lines untitled = questionLines(1);
    untitled[0] = "";
    // 12 is the title line and the 11 lines of one record.
    Lines titledButEmpty(12, "");
    titledButEmpty[0] = "Title";
    const Lines surplus = surplusLines(3);
    const Lines appended = concat({linesOf(imported(1)), linesOf(imported(2))});
    struct Case {
        const char* name;
        Lines file; // empty: a new file, never opened
        Lines expected;
        // Counts from 0 while the counters count from 1: a first of 2 goes with "3/4".
        int first; // the record shown and returned
        std::string counters;
    };
    // The new file comes first, while the editing has opened nothing.
    const std::vector<Case> cases{
        {"a new file: its empty record gives way, the title is the list's", {}, concat({{"list"}, appended}), 0, "1/2"},
        {"after the last record", twoRecords, concat({twoRecords, appended}), 2, "3/4"},
        {"before the lines of an incomplete last record", questionLines(2, 3), concat({twoRecords, appended, surplus}),
         2, "3/4"},
        {"a titled file whose only record is empty", titledButEmpty, concat({{"Title"}, appended}), 0, "1/2"},
        {"an untitled file keeps its record and takes the list's title", untitled,
         concat({{"list"}, recordLines(1), appended}), 1, "2/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One Editing serves the whole loop. A case without a file, placed later, would append to
        // what the case before had left.
        if (!c.file.empty())
            open(c.file);

        EXPECT_EQ(editing.appendRecords({imported(1), imported(2)}, "list"), c.first);
        EXPECT_EQ(lines(), c.expected);
        EXPECT_EQ(editing.recordOnScreen(), c.first);
        EXPECT_EQ(boxes(), linesOf(imported(1)));
        EXPECT_EQ(counters(), c.counters);
        // Covers both rules for the title: one that is there stays, an empty one is replaced by
        // "list".
        EXPECT_EQ(editing.screen().title.text, c.expected[0]);
        EXPECT_TRUE(editing.changedSinceSave());
        EXPECT_FALSE(editing.holdsUnstoredText(imported(1))) << "the boxes show the stored record";
    }
}

TEST_F(EditingRules, AppendingNoRecordsChangesNothing)
{
    open(questionLines(2));
    editing.goToNext();
    int changes = 0;
    // Set after the opening and the move, so that only a call made by the appending would be
    // counted.
    editing.setChangeHandler([&] { ++changes; });

    // The result is still the place where a first new record would have gone, here the record
    // count of 2, not the record on screen.
    EXPECT_EQ(editing.appendRecords({}, "list"), 2);
    EXPECT_EQ(lines(), questionLines(2));
    EXPECT_EQ(editing.recordOnScreen(), 1);
    EXPECT_FALSE(editing.changedSinceSave());
    EXPECT_EQ(changes, 0);
}

TEST_F(EditingRules, TheNewRecordsAreThoseOfferedForVoices)
{
    open(questionLines(2));
    RecordTexts voiced = imported(2);
    // The part after the "/" names a voice, so this record is not offered.
    voiced[question::Japanese] = "i2/own.ogg";
    const int first = editing.appendRecords({imported(1), voiced, imported(3)}, "list");
    // The file holds records 0 and 1, the list becomes 2, 3 and 4, and 3 has its voice. Passing
    // `first` leaves out the older two.
    EXPECT_EQ(editing.recordsWithoutVoice(first), (std::vector<int>{2, 4}));
    EXPECT_EQ(editing.recordsWithoutVoice(), (std::vector<int>{0, 1, 2, 4}));
}
