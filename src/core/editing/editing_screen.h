// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/question_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The texts of a record's boxes, in the order of the record's fields.
using RecordTexts = std::array<std::string, question::RecordLines>;

// What the editor window shows, as the editing writes it. An edit box holds
// what the author types until a command writes the box again, so each box
// text counts its writes: the window puts the text into the box only when
// that count has grown since it last drew.
struct EditingScreen {
    struct BoxText {
        // What the box shows as far as the editing knows: the text last
        // written, or the text the author stored from it.
        std::string text;
        // Zero until the first write: the box keeps the layout's text.
        uint32_t writes = 0;
    };

    // The question file named in the caption; nothing keeps the layout's
    // caption.
    std::optional<std::string> captionFile;

    BoxText title;
    std::array<BoxText, question::RecordLines> fields; // in the order of the record's fields
    BoxText markingLine;
    bool markingLineShown = false;

    // The counters: the record on screen and the number of records, from 1.
    int32_t recordNumber = 0;
    int32_t recordCount = 0;
};
