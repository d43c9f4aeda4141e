// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/splitter.h"

#include <deque>
#include <gtest/gtest.h>

using splitter::Split;
using splitter::splitMarkedSentence;

namespace {

// Runs the sentence splitter on marked sentences with scripted random numbers, so that each
// shuffle has one known result. A case holds the marked text, the numbers to hand out and the
// expected start, end and seven choices. splitWithDraws feeds the numbers in, and the test checks
// both the parts and that exactly the scripted count was drawn.
struct Case {
    const char* name;
    std::string marked;
    std::deque<int32_t> draws;
    std::string start;
    std::optional<std::string> end;
    std::array<std::string, 7> choices;
};

// The queue is taken by reference so that the caller can see what is left over. A draw beyond the
// script is reported and answered with 0, which lets the split finish.
Split splitWithDraws(const std::string& marked, std::deque<int32_t>& draws)
{
    return splitMarkedSentence(marked, [&draws] {
        if (draws.empty()) {
            ADD_FAILURE() << "drew more numbers than scripted";
            return int32_t{0};
        }
        const int32_t draw = draws.front();
        draws.pop_front();
        return draw;
    });
}

} // namespace

TEST(Splitter, CutsAtMarksShufflesAndDropsTheSpaceBeforeEachChoice)
{
    // Shuffling takes one draw fewer than there are choices: six for seven, none for one. The
    // first byte of a choice is dropped whatever it is, so "has " becomes "as ", while the
    // sentence end keeps its leading space. Choices left out of a row are empty strings.
    const std::vector<Case> cases{
        {"worked example",
         "She/ has/ lived/ in/ Tokyo/ for/ ten/ years/ now.|",
         {3, 7, 0, 5, 2, 6},
         "She",
         " now.",
         {"lived", "in", "ten", "years", "has", "Tokyo", "for"}},
        {"no bar: the text after the last slash is dropped",
         "She/ has/ lived/ in",
         {2},
         "She",
         std::nullopt,
         {"has", "lived"}},
        {"two bars: the piece before the second one is the end", "She/ is/ here.| now.|", {}, "She", " now.", {"is"}},
        {"spaces on both sides keep a trailing space; a draw of 0 swaps two choices",
         "She / has / lived / now.|",
         {0},
         "She ",
         " now.",
         {"lived ", "has "}},
        {"the mark after the space costs each choice its first letter",
         "She /has /lived /now.|",
         {2},
         "She ",
         "now.",
         {"as ", "ived "}},
        {"the second of two slashes starts the next piece", "She// has/ lived.|", {}, "She", " lived.", {" has"}},
        {"a slash right after the bar cuts an empty piece", "She/ has.|/ more/ x", {2}, "She", " has.", {"", "more"}},
        {"a leading slash gives an empty sentence start", "/She/ has|", {}, "", " has", {"he"}},
        {"nine marks: the shuffle runs over all, seven reach the boxes",
         "a/ b/ c/ d/ e/ f/ g/ h/ i/ j.|",
         {9, 8, 17, 26, 8, 8, 8},
         "a",
         " j.",
         {"c", "d", "e", "f", "g", "h", "i"}},
        {"a bar as the second byte of a double-byte character", "\x83\x7C/ x|", {}, "\x83\x7C", " x", {}},
        {"a slash as the second byte of a double-byte character", "\x83/a/ b|", {}, "\x83/a", " b", {}},
        {"an empty marking line", "", {}, "", std::nullopt, {}},
    };
    // Each case is copied because the run empties its queue of draws.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        const Split split = splitWithDraws(c.marked, c.draws);
        EXPECT_EQ(split.sentenceStart, c.start);
        EXPECT_EQ(split.sentenceEnd, c.end);
        EXPECT_EQ(split.choices, c.choices);
        EXPECT_TRUE(c.draws.empty()) << "drew fewer numbers than scripted";
    }
}
