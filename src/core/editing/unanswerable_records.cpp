// SPDX-License-Identifier: GPL-3.0-or-later
#include "unanswerable_records.h"

#include "data/answerability.h"
#include "data/question_file.h"

#include <algorithm>
#include <string>

using question::RecordLines;

bool UnanswerableRecords::isUnanswerable(int record) const
{
    const auto parts =
        answerability::quizParts([&](int field) { return std::string(list_.view(question::lineOf(record, field))); });
    return !answerability::check(parts).answerable;
}

void UnanswerableRecords::checkFrom(int record)
{
    const int complete = question::quizRecordCount(list_.count());
    // Flags before this record are kept and the rest dropped, then worked out anew. The cap at the
    // complete count also shortens the vector when the list has shrunk.
    unanswerable_.resize(static_cast<size_t>(std::min(record, complete)));
    for (int next = static_cast<int>(unanswerable_.size()); next < complete; ++next)
        unanswerable_.push_back(isUnanswerable(next));
}

void UnanswerableRecords::checkAll()
{
    checkFrom(0);
}

void UnanswerableRecords::recordReplaced(int record)
{
    // An incomplete last group has no flag, so its number lies past the end and nothing is done.
    if (record < static_cast<int>(unanswerable_.size()))
        unanswerable_[static_cast<size_t>(record)] = isUnanswerable(record);
}

void UnanswerableRecords::recordInserted(int record)
{
    // The list must already hold the new lines, since the check reads them at this number. Later
    // flags shift up by one with their records.
    unanswerable_.insert(unanswerable_.begin() + record, isUnanswerable(record));
}

void UnanswerableRecords::recordRemoved(int record)
{
    if (record < static_cast<int>(unanswerable_.size()))
        unanswerable_.erase(unanswerable_.begin() + record);
}

// Lines added after an incomplete last group make a complete record of it,
// so checking starts at the record holding the first new line.
void UnanswerableRecords::linesAppended(int firstLine)
{
    checkFrom((firstLine - 1) / RecordLines);
}

int UnanswerableRecords::count() const
{
    return static_cast<int>(std::count(unanswerable_.begin(), unanswerable_.end(), 1));
}

std::optional<int> UnanswerableRecords::nextAfter(int record) const
{
    const int total = static_cast<int>(unanswerable_.size());
    // An incomplete last group on screen comes after every complete record.
    const int from = std::min(record, total - 1);
    // Runs up to total so that the starting record is tried last: with three records and from = 2
    // the order is 0, 1, 2. With no records the loop body, and so the modulo by zero, is never
    // reached.
    for (int step = 1; step <= total; ++step) {
        const int candidate = (from + step) % total;
        if (unanswerable_[static_cast<size_t>(candidate)])
            return candidate;
    }
    return std::nullopt;
}
