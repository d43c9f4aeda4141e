// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The class's schema at version 4: what keeps one learner from holding up
// or forging the class. Every running total a learner's insert writes is a
// row of that learner's own, so that no learner's open transaction waits on
// another's; the server refuses rows that cannot be true (SQLSTATE 23514)
// and bounds each learner's daily volume; the English sentence is indexed
// by its hash, so that a long one never fails an index.
namespace class_schema {

std::string boundsScript();

// What a learner may send, as the server checks it.
namespace bounds {
constexpr int AnswersPerDay = 20'000;
constexpr int DrillsPerDay = 2'000;
constexpr int FileNameBytes = 255;
constexpr int EnglishBytes = 4'096;
constexpr int RecordBytes = 16'384;
// A question left open for longer than a week is not an answer.
constexpr int LongestSeconds = 7 * 24 * 3600;
constexpr int HighestRecordNumber = 10'000'000;
} // namespace bounds

} // namespace class_schema
