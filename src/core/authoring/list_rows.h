// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rows of a list: tab-separated when the text holds a tab anywhere,
// comma-separated with quotes (as spreadsheets write CSV) otherwise.
namespace authoring {

struct ListRow {
    int line = 0; // where the row starts, from 1
    int lastLine = 0; // where it ends: a quoted field can hold line breaks
    std::vector<std::string> fields;
    // Why the row cannot be read (a quote never closed, text after a closing
    // quote), in Japanese; empty when it can.
    std::string fault;
};

// Lines end at CR LF, LF or a lone CR. In CSV a field in double quotes may hold
// commas, line breaks and doubled quotes; spaces before its opening quote are
// ignored; a quote that is never closed spoils its own line only. In tab-separated text a field wholly in quotes, with
// its inner quotes doubled, is unquoted; other quotes are text.
std::vector<ListRow> splitRows(std::string_view text);

} // namespace authoring
