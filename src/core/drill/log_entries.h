// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The entries of the results log, as code page 932 bytes. Date and time are
// the clock reading of the results window at the moment of writing.
namespace log_entries {

// Opening a question file: date, two spaces, time; then an empty line.
std::vector<std::string> header(const std::string& date, const std::string& time);

// date + "  " + time + "   " + "正答数／出題数  " + right + " / " + asked
std::string summaryLine(const std::string& date, const std::string& time, const std::string& right,
                        const std::string& asked);

// " ○ " + Japanese, "   " + answer, ""
std::vector<std::string> rightAnswer(const std::string& japanese, const std::string& answer);

// " X " + Japanese and " X " + answer; then "   " + English and "".
std::vector<std::string> wrongAnswerFirstLines(const std::string& japanese, const std::string& answer);
std::vector<std::string> wrongAnswerCorrection(const std::string& english);

} // namespace log_entries
