/*
 * Builds the lines of the results log as strings and leaves adding them to the caller. An empty
 * last string closes an entry; wrongAnswerFirstLines() returns none, so the entry stays open until
 * wrongAnswerCorrection() supplies it. Fixed Japanese texts pass through sjis() once and are kept.
 */
#include "results_log.h"

#include "toolkit/display_text.h"

namespace results_log {

std::vector<std::string> header(const std::string& date, const std::string& time)
{
    return {date + "  " + time, ""};
}

std::string summaryLine(const std::string& date, const std::string& time, const std::string& right,
                        const std::string& asked)
{
    static const std::string label = sjis("正答数／出題数  ");
    return date + "  " + time + "   " + label + right + " / " + asked;
}

std::vector<std::string> rightAnswer(const std::string& japanese, const std::string& answer)
{
    static const std::string mark = sjis(" ○ ");
    return {mark + japanese, "   " + answer, ""};
}

std::vector<std::string> wrongAnswerFirstLines(const std::string& japanese, const std::string& answer)
{
    return {" X " + japanese, " X " + answer};
}

std::vector<std::string> wrongAnswerCorrection(const std::string& english)
{
    return {"   " + english, ""};
}

} // namespace results_log
