// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/record_verdict.h"

#include <string>

class QLabel;

// A verdict of the check or voice strip: plain text, since a reason quotes the
// record's own text, which may hold "<". A text longer than the label ends in
// "…"; the whole text is the tool tip and what a screen reader reads.
void showVerdict(QLabel* label, const std::string& utf8Text, VerdictTone tone);
