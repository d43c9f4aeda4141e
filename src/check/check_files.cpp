#include "check_files.h"

#include "data/answerability.h"
#include "data/line_list.h"
#include "data/question_file.h"
#include "data/program_error.h"


int checkQuestionFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err)
{
    int status = 0;
    for (const auto& path : paths) {
        LineList lines;
        try {
            lines.loadFromFile(path);
        } catch (const ToolkitError& error) {
            err << error.what() << '\n';
            status = 2;
            continue;
        }
        for (int record = 0; record < question::quizRecordCount(lines.count()); ++record) {
            const auto verdict = answerability::check(answerability::quizParts(
                [&](int field) { return lines.get(question::lineOf(record, field)); }));
            if (verdict.answerable)
                continue;
            out << path << ':' << record + 1 << ": " << verdict.reason << '\n';
            status = std::max(status, 1);
        }
    }
    return status;
}
