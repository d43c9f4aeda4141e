// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/answer_joining.h"

#include <gtest/gtest.h>

// Compares the joined string exactly. A space goes before each piece, except for an empty piece
// and for a lone "." or "?" after a non-empty answer: "He is" and "." give "He is.", but "" and
// "." give " .". Only a piece opening the answer gets its capital.
TEST(JoiningRule, AppendsEachPieceAsTheQuizDoes)
{
    struct Case {
        std::string answer;
        std::string piece;
        std::string joined;
    };
    const std::vector<Case> cases{
        {"", "he", " He"},
        {"", ".", " ."},
        {"", "", ""},
        {"", "1st", " 1st"},
        {"", "\x83\x7C\x83\x58", " \x83\x7C\x83\x58"},
        {"", "\xB1x", " \xB1x"},
        {"He", "is", "He is"},
        {"He is", ".", "He is."},
        {"Is it", "?", "Is it?"},
        {"Wow", "?!", "Wow ?!"},
        {"Wait", "...", "Wait ..."},
        {"Wait", ". ", "Wait . "},
        {"He", "", "He"},
        {" He", "is", " He is"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answer::joinPiece(c.answer, c.piece), c.joined) << "'" << c.answer << "' + '" << c.piece << "'";
    // The sentence end brings its own leading space, so it is appended as it stands.
    EXPECT_EQ(answer::joinSentenceEnd("", " boy."), " boy.");
    EXPECT_EQ(answer::joinSentenceEnd("He is a", " boy."), "He is a boy.");
}
