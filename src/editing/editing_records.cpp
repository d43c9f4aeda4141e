// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that store the boxes into the lines, move a record, empty the
// boxes and set the title.
#include "editing.h"

using question::RecordLines;

void Editing::storeOverRecord(const RecordTexts& boxes)
{
    const Operation operation(*this);
    changedSinceSave_ = true;
    for (int field = 0; field < RecordLines; ++field)
        lines_.set(position_ + field, boxes[static_cast<size_t>(field)]);
    unanswerable_.recordReplaced(recordOnScreen());
    showRecord();
    clearBoxes();
}

void Editing::addAsNewRecord(const RecordTexts& boxes)
{
    const Operation operation(*this);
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
    const Operation operation(*this);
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
    const Operation operation(*this);
    for (EditingScreen::BoxText& box : screen_.fields)
        write(box, {});
    write(screen_.markingLine, {});
}

void Editing::setTitle(const std::string& title)
{
    const Operation operation(*this);
    changedSinceSave_ = true;
    lines_.set(0, title);
    screen_.title.text = title; // the box shows it already
}
