// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rows of a table as spreadsheets save it, comma-separated with quotes
// (CSV) or tab-separated, read by one rule for every list the program takes
// in. Lines end at CR LF, LF or a lone CR. A row that cannot be read says
// why; the caller words it and decides what the row spoils.
namespace csv {

enum class Fault {
    None,
    QuoteNeverClosed, // the field holds the rest of its own line
    TextAfterClosingQuote, // the field holds what stood in the quotes
};

struct Row {
    int line = 0; // where the row starts, from 1
    int lastLine = 0; // where it ends: a quoted field can hold line breaks
    std::vector<std::string> fields; // at least one
    Fault fault = Fault::None;

    bool operator==(const Row&) const = default;
};

// CSV: a field in double quotes may hold commas, line breaks and doubled
// quotes; spaces before its opening quote and after its closing one are
// ignored; a quote inside a field that does not start with one is text. A
// quote never closed would take in every line after it: its field ends at
// the end of its own line instead, and reading goes on from the next line.
std::vector<Row> readRows(std::string_view text);

// Tab-separated: a row a line; a field wholly in quotes, with its inner
// quotes doubled, is unquoted; other quotes are text.
std::vector<Row> readTabRows(std::string_view text);

} // namespace csv
