// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_file.h"

#include <optional>
#include <string>
#include <vector>

// Whether the quiz can ever accept an answer to a record: some order of some of
// its non-empty pieces, joined to the sentence start and the sentence end by the
// quiz's own joining rule, equals the English line byte for byte.
namespace answerability {

struct RecordText {
    std::string english;
    std::string sentenceStart;
    std::vector<std::string> pieces; // the choices, empty ones included
    std::string sentenceEnd;
};

struct Verdict {
    bool answerable = false;
    // When not answerable: what is wrong, in Japanese (UTF-8), naming the first
    // place where the sentence cannot be built further.
    std::string reason;
    // The longest start of the English line that the pieces can build.
    size_t builtLength = 0;
};

Verdict check(const RecordText& record);

// The pieces of a right answer in the order they are pressed; nothing when no
// answer can match. A piece the sentence does not need is not among them (every
// piece adds to the answer, so when one right answer uses all pieces, all do).
std::optional<std::vector<std::string>> pressingOrder(const RecordText& record);

// The parts of a record the quiz joins into the answer, each read through
// fieldText(field), so that edit boxes and a file's lines give them alike.
template <typename FieldText>
RecordText quizParts(FieldText fieldText)
{
    RecordText parts;
    parts.english = fieldText(question::English);
    for (int field = question::Choice1; field <= question::Choice7; ++field)
        parts.pieces.push_back(fieldText(field));
    parts.sentenceEnd = fieldText(question::SentenceEnd);
    parts.sentenceStart = fieldText(question::SentenceStart);
    return parts;
}

} // namespace answerability
