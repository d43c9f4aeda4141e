// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class LineList;

// The records of a question file as exercises to print or to hand to another
// program: what the learner sees, and the pieces in their right order.
namespace authoring {

struct Exercise {
    int number = 0; // the record's number in the file, from 1
    // Code page 932 bytes, as the record holds them.
    std::string japanese; // without the voice part
    std::string voiceName; // empty when the record names no voice
    std::string english;
    std::string start;
    std::string end; // as stored: " morning." or "?"
    std::vector<std::string> shuffledPieces; // the non-empty pieces in the file's order
    // The pieces of a right answer in the order they are pressed; a piece the
    // sentence does not need is not among them.
    std::vector<std::string> orderedPieces;
};

struct ExerciseFault {
    int number = 0;
    std::string reason; // in Japanese
};

struct Exercises {
    std::vector<Exercise> exercises;
    std::vector<ExerciseFault> faults; // records left out, with the reason
};

// Every record the quiz poses; one without an English sentence, or one that
// no answer can match, is left out with the reason.
Exercises readExercises(const LineList& questionFile);

// The last piece as it reads on its own: " morning." gives "morning.".
std::string endAsWritten(const std::string& sentenceEnd);

} // namespace authoring
