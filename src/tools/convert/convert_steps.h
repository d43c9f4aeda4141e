// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert_options.h"

#include <ostream>

// The three commands of plivor-convert; each returns the exit status.

// Lists made into records, written to a new question file or added to one.
int importLists(const ConvertOptions& options, std::ostream& out, std::ostream& err);

// A question file's answerable records as an A4 PDF worksheet with its key.
int writeWorksheet(const ConvertOptions& options, std::ostream& out, std::ostream& err);

// A question file's answerable records as Moodle XML ordering questions.
int writeMoodleQuestions(const ConvertOptions& options, std::ostream& out, std::ostream& err);
