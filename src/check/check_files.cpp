// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_files.h"

#include "data/answerability.h"
#include "data/cp932.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "data/question_file.h"
#include "data/voice_names.h"
#include "speech/voice_file.h"

namespace {

// The reason the record's voice cannot be played, after the voice's name; nothing
// for a record without a voice or with one that decodes to its end.
std::optional<std::string> voiceProblem(const std::string& questionFile, const std::string& japaneseLine)
{
    // The name is cut from the line as code page 932 bytes and turned into UTF-8 before it serves
    // for both the path and the message.
    const question::JapaneseCut cut = question::cutJapanese(japaneseLine);
    if (!cut.hasVoice())
        return std::nullopt;
    const std::string name = cp932::toUtf8(cut.voiceFile);
    const std::optional<std::string> fault = voice_file::fault(voice_names::voicePath(questionFile, name));
    if (!fault)
        return std::nullopt;
    return "音声 " + name + ": " + *fault;
}

} // namespace

// The result is the worst thing met: 0 for no problem, 1 for a problem in a record, 2 for a file
// that could not be loaded.
int checkQuestionFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err)
{
    int status = 0;
    for (const auto& path : paths) {
        LineList lines;
        try {
            lines.loadFromFile(path);
        } catch (const ToolkitError& error) {
            err << error.what() << '\n';
            // Later files are still checked, and std::max keeps the 2: an unreadable file followed
            // by a faulty record gives 2, not 1.
            status = 2;
            continue;
        }
        // Records count from 0 here but from 1 in the messages.
        for (int record = 0; record < question::quizRecordCount(lines.count()); ++record) {
            const auto verdict = answerability::check(
                answerability::quizParts([&](int field) { return lines.get(question::lineOf(record, field)); }));
            if (!verdict.answerable) {
                out << path << ':' << record + 1 << ": " << verdict.reason << '\n';
                status = std::max(status, 1);
            }
            // Checked whatever the verdict was, so one record can give two lines.
            if (const auto problem = voiceProblem(path, lines.get(question::lineOf(record, question::Japanese)))) {
                out << path << ':' << record + 1 << ": " << *problem << '\n';
                status = std::max(status, 1);
            }
        }
    }
    return status;
}
