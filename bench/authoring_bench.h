// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A list of 1,000 sentence pairs imported into a question file (pieces and
// answerability included), and a worksheet PDF of 100 records, each against
// its target time. The sentences are the sample file's; needs a
// QGuiApplication for the worksheet's fonts.
bool benchAuthoring(const std::string& folder, const std::string& sampleFile);
