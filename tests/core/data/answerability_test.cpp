// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/answerability.h"

#include <gtest/gtest.h>

using answerability::RecordText;

namespace {

// One row of the table below. The record's texts stand in the order whole answer, sentence start,
// pieces, sentence end. A row with answerable set leaves reasonPart empty, because its reason is
// compared with "" instead of searched.
struct Case {
    const char* what;
    RecordText record;
    bool answerable;
    const char* reasonPart; // a piece of the reason, for the unanswerable ones
};

} // namespace

// Asks check for a verdict on each record and holds it to two rules: an answerable record has an
// empty reason, and an unanswerable one has a reason containing the given words.
TEST(Answerability, DecidesWhetherAnyAnswerCanMatch)
{
    const std::vector<Case> cases{
        {"split worked example",
         {"She has lived in Tokyo for ten years now.",
          "She",
          {"lived", "in", "ten", "years", "has", "Tokyo", "for"},
          " now."},
         true,
         ""},
        {"file format worked example",
         {"My brother and I went to the park by bike last Sunday.",
          "My brother",
          {"the park", "last", "and I", "by bike", "went", "Sunday", "to"},
          "."},
         true,
         ""},
        {"fewer pieces, lone question mark",
         {"Did you hear the news?", "Did", {"the news", "", "hear", "", "you", "", ""}, "?"},
         true,
         ""},
        {"equal pieces are interchangeable",
         {"It is very very good.", "It", {"very", "good", "very", "is"}, "."},
         true,
         ""},
        {"a spare piece may stay unused", {"He runs.", "He", {"walks", "runs"}, "."}, true, ""},
        {"a piece that is a full stop joins without a space",
         {"Wait. Go now.", "Wait", {".", "Go"}, " now."},
         true,
         ""},
        {"marks with spaces on both sides",
         {"She has lived here.", "She ", {"has ", "lived "}, " here."},
         false,
         "前後に空白"},
        {"mark after the space", {"She has lived here.", "She ", {"as ", "ived "}, " here."}, false, "前後に空白"},
        {"empty sentence start", {"She has lived here.", "", {"She", "has", "lived"}, " here."}, false, "文頭が空"},
        {"sentence start not at the beginning",
         {"She has lived here.", "He", {"has", "lived"}, " here."},
         false,
         "文頭"},
        {"sentence end without its leading space",
         {"She has lived here.", "She", {"has", "lived"}, "here."},
         false,
         "文末"},
        {"sentence end that is not the end",
         {"She has lived here.", "She", {"has", "lived"}, " there."},
         false,
         "文末"},
        {"a full stop piece where a space is needed",
         {"I said . to him.", "I said", {".", "to", "him"}, "."},
         false,
         "前に空白なし"},
        {"a piece missing", {"She has lived here.", "She", {"has"}, " here."}, false, "「 lived」"},
        {"an empty record is matched by the empty answer", {"", "", {}, ""}, true, ""},
    };
    for (const auto& c : cases) {
        const auto verdict = answerability::check(c.record);
        EXPECT_EQ(verdict.answerable, c.answerable) << c.what;
        // The reason is searched for a part only, so the wording around it may change without
        // breaking a row.
        if (!c.answerable)
            EXPECT_NE(verdict.reason.find(c.reasonPart), std::string::npos) << c.what << ": " << verdict.reason;
        else
            EXPECT_EQ(verdict.reason, "") << c.what;
    }
}

TEST(Answerability, SevenEqualLookingPiecesStayFast)
{
    // Many orders share prefixes; the search must not try all 7! orders again
    // and again for every dead end.
    const RecordText record{"a b a b a b a x.", "a", {"b", "a", "b", "a", "b", "a", "c"}, " y."};
    for (int i = 0; i < 2000; ++i)
        ASSERT_FALSE(answerability::check(record).answerable);
}

// Expects the pieces in the order in which they rebuild the answer, not in the order of the
// record. With "Did" and "?", the pieces "the news", "hear" and "you" must come back as "you",
// "hear", "the news".
TEST(Answerability, PressingOrderGivesThePiecesOfARightAnswerInTurn)
{
    using Order = std::optional<std::vector<std::string>>;
    // Equal pieces count one by one: the record holds "very" twice and the order names it twice.
    // Spare pieces and empty boxes do not appear in the order.
    const std::vector<std::tuple<const char*, RecordText, Order>> cases{
        {"split worked example",
         {"She has lived in Tokyo for ten years now.",
          "She",
          {"lived", "in", "ten", "years", "has", "Tokyo", "for"},
          " now."},
         std::vector<std::string>{"has", "lived", "in", "Tokyo", "for", "ten", "years"}},
        {"empty boxes are no pieces",
         {"Did you hear the news?", "Did", {"the news", "", "hear", "", "you", "", ""}, "?"},
         std::vector<std::string>{"you", "hear", "the news"}},
        {"a spare piece is left out", {"He runs.", "He", {"walks", "runs"}, "."}, std::vector<std::string>{"runs"}},
        {"equal pieces both pressed",
         {"It is very very good.", "It", {"very", "good", "very", "is"}, "."},
         std::vector<std::string>{"is", "very", "very", "good"}},
        {"no answer matches", {"She has lived here.", "She", {"has"}, " here."}, std::nullopt},
    };
    // Whole optionals are compared, so the unmatched record must give no order at all; an empty
    // list of pieces would fail.
    for (const auto& [what, record, order] : cases)
        EXPECT_EQ(answerability::pressingOrder(record), order) << what;
}
