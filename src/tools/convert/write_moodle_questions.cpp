// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-convert moodle: a question file as Moodle XML ordering questions.
#include "convert_steps.h"

#include "authoring/moodle_xml.h"
#include "data/durable_file.h"
#include "data/program_error.h"
#include "question_file_input.h"

int writeMoodleQuestions(const ConvertOptions& options, std::ostream& out, std::ostream& err)
{
    // The command line was checked to name exactly one input, so front() is valid.
    const std::string& path = options.inputs.front();
    const std::optional<QuestionFileInput> input = readQuestionFileInput(path, err);
    if (!input)
        return 2;
    authoring::MoodleExport result = authoring::moodleQuizXml(input->exercises, options.category.value_or(input->title),
                                                              authoring::voicesBeside(path));
    // Reported before the count is tested, so that the user also learns the reasons when no
    // question is left.
    reportFaults(path, result.faults, err);
    if (result.questionCount == 0) {
        err << path << ": Moodle の問題にできる問題がありません。何も書き出していません\n";
        return 2;
    }
    try {
        // The iovec only points into result.xml, without a copy, so result must live unchanged
        // until the file is replaced. It is also why result is not const: iovec takes a pointer to
        // writable memory.
        std::vector<iovec> content{{result.xml.data(), result.xml.size()}};
        replaceFileDurably(options.output, content);
    } catch (const ToolkitError& error) {
        err << error.what() << '\n';
        return 2;
    }
    out << options.output << ": " << result.questionCount << " 問を書き出しました\n";
    // Status 1 still means that the file was written, but without the faulty records.
    return result.faults.empty() ? 0 : 1;
}
