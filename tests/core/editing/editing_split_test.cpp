// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

#include <deque>

// Checks that marking up puts the English into the marking line, and that splitting the marked
// line writes the sentence parts into the boxes without touching the stored lines. The order of
// the choices comes from a draw function handed in, so fixed draws give a fixed result.
TEST_F(EditingRules, MarkingUpShowsTheEnglishInTheMarkingLine)
{
    editing.markUp("She has lived in Tokyo for ten years now.");
    EXPECT_TRUE(editing.screen().markingLineShown);
    EXPECT_EQ(editing.screen().markingLine.text, "She has lived in Tokyo for ten years now.");
    EXPECT_EQ(editing.screen().markingLine.writes, 1u);
}

TEST_F(EditingRules, TheSplitFillsTheStartTheShuffledChoicesAndTheEndOnly)
{
    struct Case {
        const char* marked;
        // Seven choices use up six draws; a single choice or none needs no draw.
        std::deque<int32_t> draws;
        Lines fields; // every field after the split; "kept" where it was not written
    };
    // Without a "|" the end box is not written, but unused choice boxes are emptied.
    const std::vector<Case> cases{
        {"She/ has/ lived/ in/ Tokyo/ for/ ten/ years/ now.|",
         {3, 7, 0, 5, 2, 6},
         {"kept", "kept", "lived", "in", "ten", "years", "has", "Tokyo", "for", " now.", "She"}},
        {"I/ like/ cats", {}, {"kept", "kept", "like", "", "", "", "", "", "", "kept", "I"}},
        {"", {}, {"kept", "kept", "", "", "", "", "", "", "", "kept", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        RecordTexts kept;
        kept.fill("kept");
        editing.storeOverRecord(kept);
        // The store emptied the boxes; showing the record puts "kept" back.
        editing.goToFirst();
        std::deque<int32_t> draws = c.draws;
        editing.splitMarkedLine(c.marked, [&] {
            const int32_t draw = draws.front();
            draws.pop_front();
            return draw;
        });
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(boxes(), c.fields);
        EXPECT_EQ(lines(), concat({{""}, Lines(11, "kept")})) << "only the boxes";
    }
}
