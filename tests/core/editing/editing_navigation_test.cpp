// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

namespace {

enum class Move { Next, Previous, Last };

void go(Editing& editing, Move move)
{
    switch (move) {
    case Move::Next:
        // Returning the void call also leaves the switch, so no case needs a break.
        return editing.goToNext();
    case Move::Previous:
        return editing.goToPrevious();
    case Move::Last:
        return editing.goToLast();
    }
}

struct Step {
    Move move;
    // Counts from 1 like the counters; recordOnScreen counts from 0, hence the minus one in the
    // check.
    int record; // shown afterwards
};

} // namespace

TEST_F(EditingRules, MovingWrapsAtBothEndsAndNeverShowsSurplusLines)
{
    struct Case {
        const char* name;
        int records;
        // Nine lines at most: ten would already count as an incomplete record.
        int surplus;
        std::vector<Step> steps;
    };
    using enum Move;
    // The steps of a case form a chain, each starting from the record the one before left. The
    // first starts at record 1, which the opening shows.
    const std::vector<Case> cases{
        {"three records",
         3,
         0,
         {{Next, 2}, {Next, 3}, {Next, 1}, {Previous, 3}, {Previous, 2}, {Last, 3}, {Previous, 2}, {Previous, 1}}},
        {"a single record", 1, 0, {{Next, 1}, {Previous, 1}, {Last, 1}}},
        {"one surplus line", 3, 1, {{Last, 3}, {Next, 1}, {Previous, 3}}},
        {"nine surplus lines", 3, 9, {{Previous, 3}, {Next, 1}, {Next, 2}, {Last, 3}, {Next, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(questionLines(c.records, c.surplus));
        for (const Step& step : c.steps) {
            go(editing, step.move);
            EXPECT_EQ(counters(), std::to_string(step.record) + "/" + std::to_string(c.records));
            EXPECT_EQ(editing.recordOnScreen(), step.record - 1);
            EXPECT_EQ(boxes(), recordLines(step.record));
        }
    }
}

// What the author typed into a box is replaced whenever a record is shown,
// also by the same text: the window sees a new write of every box.
TEST_F(EditingRules, ShowingARecordWritesEveryBoxAgainAndHidesTheMarkingLine)
{
    open(questionLines(1));
    // Shows the marking line first, so that its hiding can be seen.
    editing.markUp("r1f1");
    // A copy, because the screen itself goes on counting writes; `after` can be a reference.
    const EditingScreen before = editing.screen();

    // With a single record this wraps round to the same one, so the boxes are written again with
    // equal texts.
    editing.goToNext();
    const EditingScreen& after = editing.screen();
    EXPECT_EQ(after.title.writes, before.title.writes + 1);
    for (size_t field = 0; field < after.fields.size(); ++field)
        EXPECT_EQ(after.fields[field].writes, before.fields[field].writes + 1) << "field " << field;
    EXPECT_FALSE(after.markingLineShown);
    EXPECT_EQ(after.markingLine.writes, before.markingLine.writes) << "hidden with its text";
    EXPECT_EQ(after.markingLine.text, "r1f1");
}

TEST_F(EditingRules, AnIncompleteLastGroupCountsAsARecordAndFailsWhenShown)
{
    // From the first of two records each of the three moves leads to the second.
    for (const Move move : {Move::Next, Move::Last, Move::Previous}) {
        open(questionLines(1, 10));
        EXPECT_EQ(counters(), "1/2");

        EXPECT_EQ(failureOf([&] { go(editing, move); }), "リストのインデックスが範囲を超えています (22)");
        // The position moves before the lines are read and is not taken back by the failure.
        EXPECT_EQ(editing.position(), 12);
        // Ten boxes were written before the missing line stopped the showing, and the eleventh
        // keeps its former text.
        Lines shown = surplusLines(10);
        shown.push_back("r1f10"); // the sentence start of the record shown before
        EXPECT_EQ(boxes(), shown);
        EXPECT_EQ(counters(), "1/2") << "the counters are not updated";
    }
    editing.goToPrevious();
    EXPECT_EQ(counters(), "1/2");
    EXPECT_EQ(boxes(), recordLines(1));
}
