// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-convert worksheet: a question file printed as a PDF worksheet.
#include "convert_steps.h"

#include "authoring/exercises_on_paper.h"
#include "data/program_error.h"
#include "question_file_input.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pdf.h"

int writeWorksheet(const ConvertOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string& path = options.inputs.front();
    const std::optional<QuestionFileInput> input = readQuestionFileInput(path, err);
    if (!input)
        return 2;
    // Paper has its own conditions, so the list is passed through once more. The faults, the count
    // and the pages below all come from this result, not from input.
    const authoring::Exercises exercises = authoring::exercisesOnPaper(input->exercises);
    reportFaults(path, exercises.faults, err);
    // Tested after the faults are reported and before the PDF is begun, so an existing output
    // stays as it is.
    if (exercises.exercises.empty()) {
        err << path << ": 印刷できる問題がありません。何も書き出していません\n";
        return 2;
    }
    // Both possible titles are UTF-8, which fromStdString expects. An empty title given on purpose
    // is kept, since value_or replaces only a missing one.
    const Worksheet worksheet(QString::fromStdString(options.title.value_or(input->title)), exercises.exercises);
    try {
        writeWorksheetPdf(worksheet, options.output);
    } catch (const ToolkitError& error) {
        err << error.what() << '\n';
        return 2;
    }
    out << options.output << ": " << exercises.exercises.size() << " 問、" << worksheet.pageCount()
        << " ページを書き出しました\n";
    return exercises.faults.empty() ? 0 : 1;
}
