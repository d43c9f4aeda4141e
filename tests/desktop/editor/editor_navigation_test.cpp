// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

namespace {

using ButtonOf = TButton* TPlivEdit::*;
// Pointers to members let one table of steps drive whichever button a case names, applied to the
// fixture's editor with editor.*button.
const ButtonOf kNext = &TPlivEdit::BitBtn4;
const ButtonOf kBack = &TPlivEdit::BitBtn8;
const ButtonOf kLast = &TPlivEdit::BitBtn7;

struct Step {
    ButtonOf button;
    int record; // shown afterwards
};

} // namespace

// The position carries over from step to step within a case, so the order of the steps matters.
// With three records, forward goes 1, 2, 3 and then 1 again, and back from 1 gives 3.
TEST_F(EditorTest, NavigationWrapsAtBothEndsAndNeverShowsSurplusLines)
{
    struct Case {
        const char* name;
        int records;
        // Lines after the last whole record of 11. The expected counts fit the total divided by
        // 11, rounded down: 1 + 33 + 9 = 43 lines still give 3.
        int surplus;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"three records",
         3,
         0,
         {{kNext, 2}, {kNext, 3}, {kNext, 1}, {kBack, 3}, {kBack, 2}, {kLast, 3}, {kBack, 2}, {kBack, 1}}},
        {"a single record", 1, 0, {{kNext, 1}, {kBack, 1}, {kLast, 1}}},
        {"one surplus line", 3, 1, {{kLast, 3}, {kNext, 1}, {kBack, 3}}},
        {"nine surplus lines", 3, 9, {{kBack, 3}, {kNext, 1}, {kNext, 2}, {kLast, 3}, {kNext, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(questionFile(c.records, c.surplus));
        const std::string count = std::to_string(c.records);
        EXPECT_EQ(counters(), "1/" + count);
        for (const Step& step : c.steps) {
            (editor.*step.button)->click();
            const std::string record = std::to_string(step.record);
            EXPECT_EQ(counters(), record + "/" + count);
            EXPECT_EQ(boxTexts(), recordLines(step.record));
            EXPECT_EQ(editor.Edit1->textBytes(), "Title");
        }
        EXPECT_TRUE(test.errors.texts.isEmpty()) << test.errors.texts.join(' ').toStdString();
    }
}

TEST_F(EditorTest, AnIncompleteLastGroupCountsAsARecordAndFailsWhenShown)
{
    // A title, one record and ten more lines: 22 lines, two records to the editor.
    for (const ButtonOf button : {kNext, kLast, kBack}) {
        test.errors.texts.clear();
        // Opening again returns to record 1, from where all three buttons lead to record 2 of 2.
        open(questionFile(1, 10));
        EXPECT_EQ(counters(), "1/2");

        (editor.*button)->click();
        // The 22 lines have indexes 0 to 21, so the eleventh line of record 2 would be index 22.
        EXPECT_EQ(test.errors.texts, QStringList{"リストのインデックスが範囲を超えています (22)"});
        EXPECT_EQ(editor.editing().position(), 12);
        Lines shown = surplusLines(10);
        shown.push_back("r1f10"); // the sentence start of the record shown before
        EXPECT_EQ(boxTexts(), shown);
        EXPECT_EQ(counters(), "1/2") << "the counters are not updated";
    }

    test.errors.texts.clear();
    // The failed move still left the editor on record 2, so one step back shows record 1 without
    // an error.
    editor.BitBtn8->click();
    EXPECT_EQ(counters(), "1/2");
    EXPECT_EQ(boxTexts(), recordLines(1));
    EXPECT_TRUE(test.errors.texts.isEmpty());
}
