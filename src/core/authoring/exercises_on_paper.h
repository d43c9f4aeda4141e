// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises.h"

#include <string>
#include <vector>

// The exercises as a worksheet prints them. A file may hold its pieces in the
// right order (a shuffle can leave them so, and a teacher may type them so):
// on paper the learner would have nothing to do.
namespace authoring {

// Whether the pieces in this order, read from left to right and some of them
// perhaps passed over, already give the sentence.
bool readsAsAnswer(const Exercise& exercise, const std::vector<std::string>& pieces);

// Each exercise with its pieces in the file's order, unless that order reads
// as the answer: then in the first order drawn that does not, drawn the same
// way every time for the same sentence. An exercise that reads as the answer in
// every order (one piece, or pieces all alike) is left out with the reason.
Exercises exercisesOnPaper(Exercises exercises);

} // namespace authoring
