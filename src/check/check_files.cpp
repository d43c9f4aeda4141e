#include "check_files.h"

#include "data/answerability.h"
#include "data/line_list.h"
#include "data/question_file.h"
#include "data/toolkit_error.h"

namespace {

answerability::RecordText recordText(const LineList& lines, int record)
{
    using namespace question;
    answerability::RecordText text;
    text.english = lines.get(lineOf(record, English));
    for (int field = Choice1; field <= Choice7; ++field)
        text.pieces.push_back(lines.get(lineOf(record, field)));
    text.sentenceEnd = lines.get(lineOf(record, SentenceEnd));
    text.sentenceStart = lines.get(lineOf(record, SentenceStart));
    return text;
}

} // namespace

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
            const auto verdict = answerability::check(recordText(lines, record));
            if (verdict.answerable)
                continue;
            out << path << ':' << record + 1 << ": " << verdict.reason << '\n';
            status = std::max(status, 1);
        }
    }
    return status;
}
