// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/csv_rows.h"

#include <string_view>
#include <vector>

// The rows of a list: tab-separated when the text holds a tab anywhere,
// comma-separated with quotes (as spreadsheets write CSV) otherwise; both
// read as data/csv_rows.h reads them.
namespace authoring {

std::vector<csv::Row> splitRows(std::string_view text);

} // namespace authoring
