// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that store the boxes into the lines, move a record, empty the
// boxes and set the title.
#include "editing.h"

#include "data/program_error.h"

#include <algorithm>

using question::RecordLines;

void Editing::refuseEmptyRecord(const RecordTexts& boxes)
{
    if (std::all_of(boxes.begin(), boxes.end(), [](const std::string& text) { return text.empty(); }))
        throw ToolkitError("空の問題は登録できません。和文や英文を入力してください。");
}

bool Editing::recordIsEmpty(int32_t firstLine) const
{
    if (firstLine + RecordLines > lines_.count())
        return false;
    for (int field = 0; field < RecordLines; ++field)
        if (!lines_.view(firstLine + field).empty())
            return false;
    return true;
}

void Editing::storeOverRecord(const RecordTexts& boxes)
{
    const Operation operation(operations_);
    refuseEmptyRecord(boxes);
    changedSinceSave_ = true;
    for (int field = 0; field < RecordLines; ++field)
        lines_.set(position_ + field, boxes[static_cast<size_t>(field)]);
    unanswerable_.recordReplaced(recordOnScreen());
    showRecord();
    clearBoxes();
}

void Editing::addAsNewRecord(const RecordTexts& boxes)
{
    const Operation operation(operations_);
    refuseEmptyRecord(boxes);
    if (recordOnScreenIsEmpty())
        return storeOverRecord(boxes);
    changedSinceSave_ = true;
    position_ += RecordLines;
    if (position_ < lines_.count()) {
        for (int field = 0; field < RecordLines; ++field)
            lines_.insert(position_ + field, boxes[static_cast<size_t>(field)]);
        unanswerable_.recordInserted(recordOnScreen());
    } else {
        const int firstNewLine = lines_.count();
        for (const std::string& text : boxes)
            lines_.append(text);
        unanswerable_.linesAppended(firstNewLine);
    }
    showRecord();
    clearBoxes();
}

// Line by line in the record's order, so that an incomplete last group is
// rotated at the end of the list.
void Editing::moveToEnd()
{
    const Operation operation(operations_);
    changedSinceSave_ = true;
    for (int moved = 0; moved < RecordLines; ++moved) {
        lines_.append(lines_.get(position_));
        lines_.remove(position_);
    }
    // To the check the record left its place and came back at the end.
    unanswerable_.recordRemoved(recordOnScreen());
    unanswerable_.linesAppended(lines_.count() - RecordLines);
    showRecord();
}

void Editing::clearBoxes()
{
    const Operation operation(operations_);
    boxesAsShown_ = {};
    boxesShowRecord_ = false;
    for (EditingScreen::BoxText& box : screen_.fields)
        write(box, {});
    write(screen_.markingLine, {});
}

// An incomplete last group loses the lines it has.
void Editing::deleteRecord()
{
    const Operation operation(operations_);
    changedSinceSave_ = true;
    const int record = recordOnScreen();
    const int lineCount = std::min(RecordLines, lines_.count() - position_);
    for (int removed = 0; removed < lineCount; ++removed)
        lines_.remove(position_);
    unanswerable_.recordRemoved(record);
    if (padToOneRecord())
        unanswerable_.checkAll();
    position_ = std::min(position_, lastRecordStart());
    showRecord();
}

int Editing::appendRecords(const std::vector<RecordTexts>& records, const std::string& titleIfNone)
{
    const int wholeRecords = question::quizRecordCount(lines_.count());
    if (records.empty())
        return wholeRecords;
    const Operation operation(operations_);
    changedSinceSave_ = true;
    if (lines_.view(0).empty())
        lines_.set(0, titleIfNone);
    int first = wholeRecords;
    if (wholeRecords == 1 && recordIsEmpty(question::lineOf(0, 0))) {
        for (int field = 0; field < RecordLines; ++field)
            lines_.remove(1);
        first = 0;
    }
    // Before the lines of an incomplete last record, if there are any.
    const int firstLine = question::lineOf(first, 0);
    int line = firstLine;
    for (const RecordTexts& record : records)
        for (const std::string& text : record)
            lines_.insert(line++, text);
    unanswerable_.linesAppended(firstLine);
    goToRecord(first);
    return first;
}

void Editing::storeTypedText(const RecordTexts& boxes)
{
    if (boxesShowRecord_)
        storeOverRecord(boxes);
    else
        addAsNewRecord(boxes);
}

void Editing::setTitle(const std::string& title)
{
    const Operation operation(operations_);
    changedSinceSave_ = true;
    lines_.set(0, title);
    screen_.title.text = title; // the box shows it already
}
