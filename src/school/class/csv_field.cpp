// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_field.h"

std::string csvField(std::string_view text)
{
    // A spreadsheet runs a cell that starts with one of these as a formula;
    // a leading apostrophe keeps it text.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const std::string cell = (formula ? "'" : "") + std::string(text);
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}
