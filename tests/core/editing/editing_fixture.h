// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"
#include "data/program_error.h"
#include "editing/editing.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The 11 lines of record n (from 1), each naming its record and field, so that
// a line out of place shows at once.
Lines recordLines(int record);
// A title, records 1 to n, then so many surplus lines "extra1", "extra2" ...
Lines questionLines(int records, int surplus = 0);
Lines concat(std::initializer_list<Lines> parts);
// Every line followed by CR LF.
std::string crlfText(const Lines& lines);

// The editing of a file in a working folder of its own.
class EditingRules : public testing::Test {
protected:
    ScopedTempDir dir;
    Editing editing;

    // Writes the lines as a question file and opens it.
    std::string open(const Lines& lines, const std::string& name = "q.plv");

    Lines lines() const { return editing.lines().toVector(); }
    // The record boxes' texts as the editing last wrote them.
    Lines boxes() const;
    // "record/count" as the counters show them.
    std::string counters() const;
    // What the operation throws, or "" when it does not.
    static std::string failure(const std::function<void()>& operation);
};
