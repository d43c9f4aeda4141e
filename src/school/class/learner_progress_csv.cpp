// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_progress_csv.h"

#include "class/csv_field.h"

namespace {

// One decimal, rounded half up; empty before the first answer.
std::string percentText(int64_t part, int64_t whole)
{
    // Avoids a division by zero and keeps "no answers yet" apart from 0.0, which means that all
    // answers were wrong.
    if (whole == 0)
        return {};
    // Counts in tenths of a percent; adding half of the whole rounds. For 2 of 3: (2000 + 1) / 3 =
    // 667, which is written as 66.7.
    const int64_t tenths = (part * 1000 + whole / 2) / whole;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

} // namespace

std::string learnerProgressCsv(const std::vector<LearnerProgress>& learners)
{
    // The headings must keep the order of the values joined below. The byte order mark ends in a
    // hex escape, so a heading starting with a to f or a digit could not follow it in the same
    // literal.
    std::string csv = "\xEF\xBB\xBFlogin,full name,drills,answers,right,% right,last active,due for review\r\n";
    for (const LearnerProgress& learner : learners)
        csv += csvField(learner.name) + "," + csvField(learner.fullName) + "," + std::to_string(learner.drills) + ","
               + std::to_string(learner.answers) + "," + std::to_string(learner.rightAnswers) + ","
               + percentText(learner.rightAnswers, learner.answers) + "," + learner.lastActive + ","
               + (learner.dueRecords ? std::to_string(*learner.dueRecords) : std::string()) + "\r\n";
    return csv;
}
