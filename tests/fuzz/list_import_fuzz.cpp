// SPDX-License-Identifier: GPL-3.0-or-later
// A list's bytes, whatever a spreadsheet or a text editor wrote: read as text,
// split into rows and made into records with no crash and no hang. The rows
// follow each other line by line, and every line either gives a record the
// quiz can answer or says why it gives none.
#include "authoring/list_import.h"
#include "authoring/list_rows.h"
#include "data/answerability.h"
#include "data/program_error.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    authoring::ListText text;
    try {
        text = authoring::readListText(bytes);
    } catch (const ToolkitError& refusal) {
        if (std::string(refusal.what()).empty())
            std::abort();
        return 0;
    }
    int lastLine = 0;
    for (const csv::Row& row : authoring::splitRows(text.text)) {
        if (row.line <= lastLine || row.lastLine < row.line || row.fields.empty())
            std::abort();
        lastLine = row.lastLine;
    }

    uint32_t state = static_cast<uint32_t>(size);
    const authoring::ImportedList list = authoring::importList(bytes, [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>(state >> 1);
    });
    for (const authoring::ImportedLine& line : list.lines) {
        if (!line.accepted())
            continue;
        const auto field = [&](int index) { return line.record[static_cast<size_t>(index)]; };
        if (!answerability::check(answerability::quizParts(field)).answerable)
            std::abort();
    }
    return 0;
}
