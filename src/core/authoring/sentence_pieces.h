// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// An English sentence cut into the pieces a learner rebuilds it from: the
// opening words, up to seven middle pieces and the last piece (the last word
// with its final punctuation).
namespace authoring {

constexpr size_t kMostMiddlePieces = 7;

struct SentencePieces {
    std::string start;
    std::vector<std::string> middle; // in the sentence's order, without spaces around them
    std::string end; // the last word with the space before it: " morning."
};

struct PiecesOrReason {
    std::optional<SentencePieces> pieces;
    std::string reason; // in Japanese, when there are no pieces
};

// The sentence with its spaces as a learner's joined answer has them: runs of
// spaces and tabs made one space, none at either end.
std::string withSingleSpaces(const std::string& text);

// Cuts a sentence whose words are separated by single spaces. Short words that
// lean on the next one (articles, possessives, "to", prepositions, auxiliaries
// before a word of their own) stay with it, so that pieces read as phrases;
// while there are more than seven phrases, the two neighbours with the fewest
// words between them are joined. openingWords, when not empty, are the first
// words of the sentence to show; otherwise its first phrase is shown. A
// sentence of fewer than three words, or opening words that are not its first
// words or leave nothing to put in order, give the reason instead.
PiecesOrReason cutIntoPieces(const std::string& english, const std::string& openingWords);

} // namespace authoring
