// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cuts a marked-up English sentence into the fields of a question record.
//
// The author puts a "/" after every piece and a "|" after the last one, as in
// "She/ has/ lived/ in/ Tokyo/ for/ ten/ years/ now.|". Only single-byte marks
// count: the second byte of a double-byte character is never a mark.
namespace splitter {

struct Split {
    // The first piece cut at a "/"; empty when there is none.
    std::string sentenceStart;
    // The piece before the last "|"; nothing when the text has no "|", so the
    // sentence-end box keeps what it held.
    std::optional<std::string> sentenceEnd;
    // The middle pieces after the shuffle, each without its first byte (the
    // space that followed the "/"); empty where there are fewer than seven.
    std::array<std::string, question::ChoiceCount> choices;
};

// draw gives the program's pseudo-random numbers (non-negative); the shuffle
// reduces each modulo the number of pieces.
Split splitMarkedSentence(std::string_view marked, const std::function<int32_t()>& draw);

// The shuffle of the middle pieces, as the split does it: with k the number of
// pieces counting the sentence start (pieces.size() + 1), k - 2 times a draw
// modulo k moves that piece to the end, and a draw of k - 1 (one past the last
// piece) leaves them as they are.
void shuffleMiddlePieces(std::vector<std::string>& pieces, const std::function<int32_t()>& draw);

} // namespace splitter
