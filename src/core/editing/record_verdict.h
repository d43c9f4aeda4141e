// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/editing_screen.h"

#include <string>

// How a verdict for the author is coloured.
enum class VerdictTone { Plain, Good, Warning };

// Whether the record in the boxes can be answered, in words for the author,
// worked out again at every change of a box the quiz joins.
struct RecordVerdict {
    std::string text; // UTF-8; empty while the boxes hold nothing the quiz would join
    VerdictTone tone = VerdictTone::Plain;
};

// The Japanese line plays no part in it.
RecordVerdict recordVerdict(const RecordTexts& boxes);
