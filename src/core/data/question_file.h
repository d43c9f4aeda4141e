// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A question file: line 0 is the title, then records of RecordLines lines each,
// found purely by position.
namespace question {

constexpr int RecordLines = 11;

// Offset of each field within a record.
enum Field : int {
    Japanese = 0,
    English = 1,
    Choice1 = 2,
    Choice2 = 3,
    Choice3 = 4,
    Choice4 = 5,
    Choice5 = 6,
    Choice6 = 7,
    Choice7 = 8,
    SentenceEnd = 9,
    SentenceStart = 10,
};

constexpr int ChoiceCount = 7;

// Index of a field of record r (r from 0) in the list of lines.
constexpr int lineOf(int record, int field)
{
    return 1 + RecordLines * record + field;
}

// The quiz takes off the title and ignores an incomplete last group.
constexpr int quizRecordCount(int lineCount)
{
    return (lineCount - 1) / RecordLines;
}

// The editor counts an incomplete last group of ten lines as a record.
constexpr int editorRecordCount(int lineCount)
{
    return (lineCount - lineCount % RecordLines) / RecordLines;
}

// The Japanese field cut into the sentence to show and the voice file name.
// Without a voice part both hold the same text.
struct JapaneseCut {
    std::string japaneseText;
    std::string voiceFile;
    bool hasVoice() const { return voiceFile != japaneseText; }
};

// Scans for single-byte "/" marks from byte 1 to the one before the last of the
// shrinking voice part, cutting at each; the scan never restarts after a cut.
JapaneseCut cutJapanese(const std::string& line);

} // namespace question
