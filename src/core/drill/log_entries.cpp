// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_entries.h"

#include "data/cp932.h"

namespace log_entries {

std::vector<std::string> header(const std::string& date, const std::string& time)
{
    // The empty string is a line of its own in the log, setting the header apart from the entries
    // appended after it.
    return {date + "  " + time, ""};
}

std::string summaryLine(const std::string& date, const std::string& time, const std::string& right,
                        const std::string& asked)
{
    // Converted once, on the first call; the other parts are joined as the bytes they come in.
    static const std::string label = cp932::fromUtf8("正答数／出題数  ");
    return date + "  " + time + "   " + label + right + " / " + asked;
}

std::vector<std::string> rightAnswer(const std::string& japanese, const std::string& answer)
{
    static const std::string mark = cp932::fromUtf8(" ○ ");
    return {mark + japanese, "   " + answer, ""};
}

std::vector<std::string> wrongAnswerFirstLines(const std::string& japanese, const std::string& answer)
{
    // No empty line closes this half: wrongAnswerCorrection ends the entry, so a caller appends
    // both, this one first.
    return {" X " + japanese, " X " + answer};
}

std::vector<std::string> wrongAnswerCorrection(const std::string& english)
{
    return {"   " + english, ""};
}

} // namespace log_entries
