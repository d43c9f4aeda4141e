// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// How the quiz builds the learner's answer, one piece at a time.
namespace answer {

// A piece pressed: on an empty answer it comes with a leading space and its first
// ASCII letter upper-cased; "." "?" and an empty piece join without a space;
// anything else after one space.
std::string joinPiece(const std::string& answer, const std::string& piece);

// The sentence end joins as stored, with no space and no special case.
inline std::string joinSentenceEnd(const std::string& answer, const std::string& sentenceEnd)
{
    return answer + sentenceEnd;
}

} // namespace answer
