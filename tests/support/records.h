// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

// Question records for tests, without Qt: the drill's tests and the window
// tests build their question files from them.

// One question of a fixture file, in code page 932 bytes.
struct Record {
    std::string japanese;
    std::string english;
    std::array<std::string, 7> choices;
    std::string sentenceEnd;
    std::string sentenceStart;

    std::vector<std::string> lines() const;
};

// "問題<n>" answered right by "Answer", "<n>", "is", "right", ".": "Answer <n> is right."
Record numberedRecord(int n);

// A question file: the title line, then the records, CR LF after every line.
std::string questionFile(const std::string& title, const std::vector<Record>& records);
