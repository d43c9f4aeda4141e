// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises.h"

#include "data/answerability.h"
#include "data/line_list.h"
#include "data/question_file.h"

namespace authoring {

// Sorts each record of a question file into an exercise or a fault with its reason, so both lists
// stay in the file's order and no record is in both. The answerability functions split the record
// and find the right order of its pieces; the Japanese field is cut separately into text and voice
// name.
Exercises readExercises(const LineList& questionFile)
{
    Exercises result;
    for (int record = 0; record < question::quizRecordCount(questionFile.count()); ++record) {
        const auto field = [&](int offset) { return questionFile.get(question::lineOf(record, offset)); };
        const answerability::RecordText parts = answerability::quizParts(field);
        // The quiz takes an empty answer to an empty sentence as right, but
        // on paper or in Moodle there would be nothing to put in order.
        if (parts.english.empty()) {
            result.faults.push_back({record + 1, "英文がありません"});
            continue;
        }
        const std::optional<std::vector<std::string>> order = answerability::pressingOrder(parts);
        if (!order) {
            // pressingOrder tells only that no order exists; check supplies the words.
            result.faults.push_back({record + 1, answerability::check(parts).reason});
            continue;
        }
        Exercise exercise;
        exercise.number = record + 1;
        const question::JapaneseCut cut = question::cutJapanese(field(question::Japanese));
        exercise.japanese = cut.japaneseText;
        if (cut.hasVoice())
            exercise.voiceName = cut.voiceFile;
        exercise.english = parts.english;
        exercise.start = parts.sentenceStart;
        exercise.end = parts.sentenceEnd;
        // Empty pieces are dropped, so positions here need not match those in the record.
        for (const std::string& piece : parts.pieces)
            if (!piece.empty())
                exercise.shuffledPieces.push_back(piece);
        exercise.orderedPieces = *order;
        result.exercises.push_back(std::move(exercise));
    }
    return result;
}

// Takes off one leading space at most; "?" and an empty end come back unchanged.
std::string endAsWritten(const std::string& sentenceEnd)
{
    return !sentenceEnd.empty() && sentenceEnd.front() == ' ' ? sentenceEnd.substr(1) : sentenceEnd;
}

} // namespace authoring
