// SPDX-License-Identifier: GPL-3.0-or-later
// The edited file as a whole: creation, opening, saving and showing a record.
#include "editing.h"

using question::RecordLines;

Editing::Editing()
{
    padToOneRecord();
    unanswerable_.checkAll();
    goToFirst();
}

void Editing::setChangeHandler(std::function<void()> handler)
{
    operations_.setWhenDone(std::move(handler));
}

void Editing::open(const std::string& path)
{
    const Operation operation(operations_);
    fileName_ = path;
    lines_.loadFromFile(fileName_);
    changedSinceSave_ = false;
    screen_.captionFile = fileName_;
    padToOneRecord();
    unanswerable_.checkAll();
    goToFirst();
}

void Editing::saveAs(const std::string& path)
{
    const Operation operation(operations_);
    fileName_ = path;
    lines_.saveToFile(fileName_);
    changedSinceSave_ = false;
    screen_.captionFile = fileName_;
}

void Editing::releaseLines()
{
    const Operation operation(operations_);
    lines_.clear();
    unanswerable_.checkAll();
}

// Field by field, so that an incomplete last group fails at its first missing
// line with the boxes before it already filled and the counters as they were.
void Editing::showRecord()
{
    screen_.markingLineShown = false;
    const int32_t lineCount = lines_.count();
    if (lineCount > RecordLines) {
        write(screen_.title, lines_.get(0));
        boxesShowRecord_ = true;
        for (size_t field = 0; field < boxesAsShown_.size(); ++field) {
            boxesAsShown_[field] = lines_.get(position_ + static_cast<int>(field));
            write(screen_.fields[field], boxesAsShown_[field]);
        }
    }
    screen_.recordNumber = position_ / RecordLines + 1;
    screen_.recordCount = question::editorRecordCount(lineCount);
}

void Editing::write(EditingScreen::BoxText& box, const std::string& text)
{
    box.text = text;
    ++box.writes;
}

// A new list, and a file shorter than a title and one record, get empty lines
// up to that size, so that there is always a record to show.
bool Editing::padToOneRecord()
{
    const int lineCount = lines_.count();
    while (lines_.count() < 1 + RecordLines)
        lines_.append("");
    return lines_.count() != lineCount;
}
