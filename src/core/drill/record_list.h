// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"

#include <cstdint>
#include <string>
#include <vector>

// A record of a drill: its eleven lines, and where it comes from, the
// question file it belongs to and its number there (from 1).
struct DrillRecord {
    std::string file;
    int32_t number = 0;
    std::vector<std::string> lines;
};

// The records a drill asks, as one list: the lines of a question list (the
// title, then eleven lines a record, as a question file holds them) and each
// record's file and number. Moving a record to the end of the list moves its
// lines and where it comes from together.
class RecordList {
public:
    RecordList() = default;
    // A question file's lines as loaded, its records numbered in file order.
    static RecordList ofFile(LineList lines, const std::string& file);
    // Lines of a question file's records, with the number each has there.
    static RecordList numbered(LineList lines, const std::string& file, const std::vector<int32_t>& numbers);
    // Records of several files, under one title (a review).
    static RecordList ofRecords(const std::string& title, const std::vector<DrillRecord>& records);
    // The retry of these records (a question file's lines): each keeps the
    // file and number it has in `drilled` when that holds it, the others their
    // place in the retry and `fileOfOthers`.
    static RecordList retried(LineList lines, const RecordList& drilled, const std::string& fileOfOthers);

    const LineList& lines() const { return lines_; }
    // The file and number of the record at this place (0 for the first); no
    // file and 0 past the records that have them.
    const std::string& fileAt(int place) const;
    int32_t numberAt(int place) const;
    // Moves the record whose first line is this one to the end of the list.
    void moveToEnd(int firstLine);
    void clear();

private:
    struct Origin {
        int32_t number = 0;
        uint32_t file = 0; // in files_
    };
    static std::vector<Origin> inFileOrder(const LineList& lines);
    // For each record of `retried`, its place in this list, or -1.
    std::vector<int> placesOf(const LineList& retried) const;
    const Origin* originAt(int place) const;

    LineList lines_;
    std::vector<Origin> origins_;
    std::vector<std::string> files_;
};
