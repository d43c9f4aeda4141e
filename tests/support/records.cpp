// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

#include "data/cp932.h"

// Builds question files as byte strings: numberedRecord fills a Record, lines() flattens it into
// eleven lines, and questionFile puts those of each record under the title.
std::vector<std::string> Record::lines() const
{
    std::vector<std::string> result{japanese, english};
    result.insert(result.end(), choices.begin(), choices.end());
    result.push_back(sentenceEnd);
    result.push_back(sentenceStart);
    return result;
}

Record numberedRecord(int n)
{
    // For n = 3 the English reads "Answer 3 is right."; the four unused choices stay as empty
    // lines, so every record keeps its length.
    const std::string number = std::to_string(n);
    return {cp932::fromUtf8("問題") + number,
            "Answer " + number + " is right.",
            {number, "is", "right", "", "", "", ""},
            ".",
            "Answer"};
}

std::string questionFile(const std::string& title, const std::vector<Record>& records)
{
    std::string bytes = title + "\r\n";
    for (const Record& record : records)
        for (const std::string& line : record.lines())
            bytes += line + "\r\n";
    return bytes;
}
