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
    const question::JapaneseCut cut = question::cutJapanese(japaneseLine);
    if (!cut.hasVoice())
        return std::nullopt;
    const std::string name = cp932::toUtf8(cut.voiceFile);
    const std::optional<std::string> fault = voice_file::fault(voice_names::voicePath(questionFile, name));
    if (!fault)
        return std::nullopt;
    return "音声 " + name + ": " + *fault;
}

// Why the lines after the last whole record are never posed; nothing when the
// records end with the file.
std::optional<std::string> incompleteLastRecord(int lineCount)
{
    const int left = lineCount > 1 ? (lineCount - 1) % question::RecordLines : 0;
    if (left == 0)
        return std::nullopt;
    return "最後の問題が " + std::to_string(left) + " 行しかありません (1 問は " + std::to_string(question::RecordLines)
           + " 行)。練習では出ません";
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
        // "file: reason" for the whole file, "file:record: reason" for a record.
        const auto report = [&](int record, const std::string& reason) {
            out << path << ':' << (record ? std::to_string(record) + ":" : "") << ' ' << reason << '\n';
            status = std::max(status, 1);
        };
        if (cp932::looksLikeUtf8(lines.toText()))
            report(0, "UTF-8 のようです。問題ファイルは Shift-JIS (コードページ 932) で保存してください");
        for (int record = 0; record < question::quizRecordCount(lines.count()); ++record) {
            const auto verdict = answerability::check(
                answerability::quizParts([&](int field) { return lines.get(question::lineOf(record, field)); }));
            if (!verdict.answerable)
                report(record + 1, verdict.reason);
            if (const auto problem = voiceProblem(path, lines.get(question::lineOf(record, question::Japanese))))
                report(record + 1, *problem);
        }
        if (const auto incomplete = incompleteLastRecord(lines.count()))
            report(question::quizRecordCount(lines.count()) + 1, *incomplete);
    }
    return status;
}
