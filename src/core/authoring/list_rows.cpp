// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_rows.h"

namespace authoring {

// Chooses one reader for the whole text: a single tab makes every row tab-separated.
std::vector<csv::Row> splitRows(std::string_view text)
{
    if (text.find('\t') != std::string_view::npos)
        return csv::readTabRows(text);
    return csv::readRows(text);
}

} // namespace authoring
