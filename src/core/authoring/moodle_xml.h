// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises.h"

#include <functional>
#include <string>
#include <vector>

// Exercises as Moodle XML for Moodle's question import: one question of the
// ordering type per exercise, its items laid out horizontally, all of them to
// be put in order.
namespace authoring {

struct MoodleExport {
    std::string xml; // UTF-8
    int questionCount = 0;
    // Exercises left out, and voices that could not be embedded (the question
    // is written without it), by record number.
    std::vector<ExerciseFault> faults;
};

// The voice file an exercise names, by its name in the record (code page 932);
// throws a ToolkitError saying why it cannot be read.
using VoiceReader = std::function<std::string(const std::string& voiceName)>;

// The voices of a question file where the quiz finds them: beside the file,
// or at the whole path a name gives. A file never saved (an empty path) has
// none beside it.
VoiceReader voicesBeside(const std::string& questionFile);

// The questions of the exercises, in a category of the given name (UTF-8; the
// import takes it when told to take categories from the file). Each question's
// text is the Japanese sentence, its voice (embedded) and the opening words;
// its items are the pieces in their right order followed by the last piece,
// where equal items are joined to the one before, as Moodle tells items apart
// by their text. The exercises' own faults are carried over.
MoodleExport moodleQuizXml(const Exercises& exercises, const std::string& category, const VoiceReader& readVoice);

} // namespace authoring
