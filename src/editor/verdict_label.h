// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/record_verdict.h"

#include <string>

class QLabel;

// A verdict of the check or voice strip: plain text, since a reason quotes the
// record's own text, which may hold "<"; the whole text also as the tool tip.
void showVerdict(QLabel* label, const std::string& utf8Text, VerdictTone tone);
