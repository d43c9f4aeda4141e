// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "authoring/exercises.h"

#include <optional>
#include <ostream>
#include <string>

class LineList;

// The exercises of the question file a worksheet or Moodle command reads.
struct QuestionFileInput {
    std::string title; // UTF-8: the file's title line, or its name when that is empty
    authoring::Exercises exercises;
};

// Reads the file; reports on err why it cannot be read and gives nothing.
std::optional<QuestionFileInput> readQuestionFileInput(const std::string& path, std::ostream& err);

// Each fault as "file:record: reason".
void reportFaults(const std::string& path, const std::vector<authoring::ExerciseFault>& faults, std::ostream& err);

// The file's name without folder and extension.
std::string fileStem(const std::string& path);
