// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/question_file.h"
#include "list_text.h"
#include "sentence_pieces.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LineList;

// A list of sentence pairs made into question records: one line per pair,
// Japanese and English, optionally the opening words and a voice file name.
namespace authoring {

using RecordFields = std::array<std::string, question::RecordLines>;

struct ImportedLine {
    int line = 0; // in the list, from 1
    std::vector<std::string> fieldsUtf8; // the line's fields as read, for showing
    // Why the line gives no record, in Japanese; empty when it gives one.
    std::string refusal;
    SentencePieces pieces; // in the sentence's order
    RecordFields record; // code page 932 bytes, the middle pieces shuffled
    bool accepted() const { return refusal.empty(); }
};

struct ImportedList {
    ListEncoding encoding = ListEncoding::Utf8;
    std::vector<ImportedLine> lines; // empty lines are left out
    int recordCount() const;
};

// Reads a list's bytes. Every line either gives a record that the quiz can
// answer or says why it gives none; the middle pieces are shuffled by the
// splitter's shuffle with draw. Throws a ToolkitError when the bytes are no list
// at all (readListText).
ImportedList importList(std::string_view bytes, const std::function<int32_t()>& draw);

// Adds the records of the accepted lines to the end of a question file.
void appendRecords(LineList& questionFile, const ImportedList& list);

} // namespace authoring
