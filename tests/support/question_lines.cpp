// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_lines.h"

#include "data/question_file.h"

// Builds question files line by line: a record's lines name their record and field, larger pieces
// are joined from smaller ones by concat, and crlfText turns the result into file text.
Lines recordLines(int record)
{
    Lines lines;
    for (int field = 0; field < question::RecordLines; ++field)
        lines.push_back("r" + std::to_string(record) + "f" + std::to_string(field));
    return lines;
}

// Starts from the numbered lines, so the fields not replaced still show their record and place.
Lines spokenRecord(int record, const std::string& japanese, const std::string& english)
{
    Lines lines = recordLines(record);
    lines[question::Japanese] = japanese;
    lines[question::English] = english;
    return lines;
}

Lines surplusLines(int count)
{
    Lines lines;
    for (int extra = 1; extra <= count; ++extra)
        lines.push_back("extra" + std::to_string(extra));
    return lines;
}

// Two records and one surplus line give 1 + 2 * 11 + 1 = 24 lines.
Lines questionLines(int records, int surplus)
{
    Lines lines{"Title"};
    for (int record = 1; record <= records; ++record)
        lines = concat({lines, recordLines(record)});
    return concat({lines, surplusLines(surplus)});
}

Lines concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string crlfText(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}
