// SPDX-License-Identifier: GPL-3.0-or-later
// Moving between records.
#include "editing.h"

using question::RecordLines;

int32_t Editing::lastRecordStart() const
{
    const int32_t lineCount = lines_.count();
    // The remainder decides whether trailing lines count: 23 lines give 23 - 1 - 10 = 12, the
    // second of two whole records; 22 lines also give 12, a group of ten; 21 lines give 1, so nine
    // trailing lines are passed over.
    return lineCount - lineCount % RecordLines - (RecordLines - 1);
}

void Editing::goToFirst()
{
    goToRecord(0);
}

void Editing::goToNext()
{
    const Operation operation(operations_);
    position_ = position_ + RecordLines <= lastRecordStart() ? position_ + RecordLines : 1;
    showRecord();
}

void Editing::goToPrevious()
{
    const Operation operation(operations_);
    position_ = position_ >= 2 ? position_ - RecordLines : lastRecordStart();
    showRecord();
}

void Editing::goToLast()
{
    const Operation operation(operations_);
    position_ = lastRecordStart();
    showRecord();
}

void Editing::goToRecord(int record)
{
    const Operation operation(operations_);
    position_ = question::lineOf(record, question::Japanese);
    showRecord();
}

void Editing::goToNextUnanswerable()
{
    // The search starts after the record on screen, which is found again if it is the sole
    // unanswerable one.
    if (const std::optional<int> next = unanswerable_.nextAfter(recordOnScreen()))
        goToRecord(*next);
}
