// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Question files as lines for the editor's tests, without Qt: the editing
// model's tests and the editor window's build their files from them.

#include <initializer_list>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The 11 lines of record n (from 1), each naming its record and field
// ("r2f0" ... "r2f10"), so that a line out of place shows at once.
Lines recordLines(int record);
// Record n with this Japanese line and English sentence, as the voices are made from.
Lines spokenRecord(int record, const std::string& japanese, const std::string& english);
// Lines after the last whole record: "extra1", "extra2" ...
Lines surplusLines(int count);
// A title "Title", records 1 to n, then the surplus lines.
Lines questionLines(int records, int surplus = 0);
Lines concat(std::initializer_list<Lines> parts);
// Every line followed by CR LF.
std::string crlfText(const Lines& lines);
