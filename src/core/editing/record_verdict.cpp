// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_verdict.h"

#include "data/answerability.h"

#include <algorithm>

namespace {

// A fresh record: nothing typed yet that the quiz would join.
bool hasNothingToCheck(const answerability::RecordText& parts)
{
    return parts.english.empty() && parts.sentenceStart.empty() && parts.sentenceEnd.empty()
           && std::all_of(parts.pieces.begin(), parts.pieces.end(),
                          [](const std::string& piece) { return piece.empty(); });
}

} // namespace

RecordVerdict recordVerdict(const RecordTexts& boxes)
{
    const answerability::RecordText parts =
        answerability::quizParts([&](int field) { return boxes[static_cast<size_t>(field)]; });
    // The empty verdict keeps the Plain tone, so a record with nothing entered, or with just a
    // Japanese line, gets no warning.
    if (hasNothingToCheck(parts))
        return {};
    // UnanswerableRecords runs this same check on the stored lines, so the verdict on the boxes
    // and the count for the file follow one rule.
    const answerability::Verdict verdict = answerability::check(parts);
    if (verdict.answerable)
        return {"✓ この問題は正しく解答できます", VerdictTone::Good};
    return {"✗ " + verdict.reason, VerdictTone::Warning};
}
