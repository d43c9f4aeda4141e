// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"
#include "editing/editing.h"
#include "support/failure_text.h"
#include "support/question_lines.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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
};
