#pragma once

#include "data/answerability.h"
#include "data/question_file.h"

#include <string>

// The parts of a record the quiz joins into the answer (English line, sentence
// start, choices and sentence end), each read through fieldText(field), so
// that the record boxes and the list's lines give them the same way.
template <typename FieldText>
answerability::RecordText quizParts(FieldText fieldText)
{
    answerability::RecordText parts;
    parts.english = fieldText(question::English);
    for (int field = question::Choice1; field <= question::Choice7; ++field)
        parts.pieces.push_back(fieldText(field));
    parts.sentenceEnd = fieldText(question::SentenceEnd);
    parts.sentenceStart = fieldText(question::SentenceStart);
    return parts;
}
