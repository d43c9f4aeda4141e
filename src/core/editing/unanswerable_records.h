// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"

#include <optional>
#include <vector>

// Which complete records of the editor's list (records numbered from 0) the
// quiz can never accept; an incomplete last group is left out, as the quiz
// leaves it out. The record commands report what they did to the list, so one
// command costs the check of a record or two, not of the whole file.
class UnanswerableRecords {
public:
    explicit UnanswerableRecords(const LineList& list) : list_(list) {}

    // The whole list is new.
    void checkAll();
    // The lines of the record were replaced.
    void recordReplaced(int record);
    // A whole record was inserted before the record of that number.
    void recordInserted(int record);
    // The lines of the record were taken out; the records after it moved up.
    void recordRemoved(int record);
    // Lines were added at the end of the list from line firstLine on.
    void linesAppended(int firstLine);

    int count() const;
    // The first unanswerable record after the given one, from the start again
    // after the last one; none when every record is answerable.
    std::optional<int> nextAfter(int record) const;

private:
    bool isUnanswerable(int record) const;
    // Checks again every complete record from this one on.
    void checkFrom(int record);

    const LineList& list_;
    std::vector<char> unanswerable_; // one flag per complete record
};
