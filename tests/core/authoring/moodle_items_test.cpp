// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/moodle_items.h"

#include <gtest/gtest.h>

namespace {

// Tests how an exercise's pieces and sentence end become the items of a Moodle ordering question.
// Neighbouring items are joined until no two are equal once trimmed and none is blank.
authoring::Exercise exercise(const std::vector<std::string>& ordered, const std::string& end)
{
    authoring::Exercise exercise;
    exercise.orderedPieces = ordered;
    exercise.shuffledPieces = ordered;
    exercise.end = end;
    return exercise;
}

} // namespace

TEST(MoodleItems, EqualItemsAreJoinedUntilMoodleCanTellEveryItemApart)
{
    struct Case {
        const char* what;
        std::vector<std::string> ordered;
        std::string end;
        // An end that stays an item of its own loses its leading space, while one that is joined
        // brings that space along: b and " b" give "b b".
        std::vector<std::string> items;
    };
    // Cried, and, cried, and, cried first becomes cried, and cried, and cried. The last two are
    // equal again, so they join too.
    const std::vector<Case> cases{
        {"items that differ stay as they are, the last piece last",
         {"get up", "at seven"},
         " every morning.",
         {"get up", "at seven", "every morning."}},
        {"a repeated phrase: joining once leaves two equal items, so it goes on",
         {"cried", "and", "cried", "and", "cried"},
         " all night.",
         {"cried", "and cried and cried", "all night."}},
        {"a word said twice", {"is", "very", "very"}, " good.", {"is", "very very", "good."}},
        {"the last piece equal to the one before joins as the sentence end does", {"a", "b"}, " b", {"a", "b b"}},
        {"a question mark on its own is an item", {"you", "hear", "the news"}, "?", {"you", "hear", "the news", "?"}},
        {"an item of spaces only, which Moodle would drop, joins the one before",
         {"like", " "},
         " cats.",
         {"like  ", "cats."}},
        {"Moodle trims the items before it compares them", {"cats", " cats "}, " now.", {"cats  cats ", "now."}},
        {"nothing left to tell apart", {"very"}, " very", {"very very"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(authoring::moodleItems(exercise(c.ordered, c.end)), c.items);
    }
}
