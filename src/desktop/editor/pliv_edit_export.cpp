// SPDX-License-Identifier: GPL-3.0-or-later
// プリントを PDF に, プリントを印刷 and Moodle 用 XML: the records of the question
// file as the editor holds it, saved or not, handed out on paper or to Moodle.
// Records the quiz cannot answer are left out, and the author is told which,
// in the message that says what was written where.
#include "pliv_edit.h"

#include "authoring/exercises_on_paper.h"
#include "authoring/moodle_xml.h"
#include "data/cp932.h"
#include "data/durable_file.h"
#include "data/program_error.h"
#include "toolkit/display_text.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pdf.h"

#include <QPagedPaintDevice>
#include <filesystem>

namespace {

FileDialogRequest exportRequest(const QString& filter, const QString& suffix, const std::string& proposedPath)
{
    FileDialogRequest request;
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.fileName = displayPath(proposedPath);
    request.confirmOverwrite = true;
    return request;
}

// A message box stays readable however many records were left out.
constexpr size_t kFaultsListed = 15;

// The exercises as the worksheet prints them, none in the answer order.
authoring::Exercises onPaper(const authoring::Exercises& exercises)
{
    authoring::Exercises printed = authoring::exercisesOnPaper(exercises);
    if (printed.exercises.empty())
        throw ToolkitError("この問題ファイルには並べかえの問題にできる問題がありません。何も書き出していません");
    return printed;
}

} // namespace

// プリントを PDF に
void TPlivEdit::WorksheetPdfClick()
{
    if (!offerToStoreTypedText())
        return;
    const authoring::Exercises exercises = onPaper(exercisesToHandOut());
    const std::optional<std::string> path = platform().dialogs.saveFile(
        this, exportRequest(QStringLiteral("PDF ファイル|*.pdf"), QStringLiteral("pdf"), besideQuestionFile(".pdf")));
    if (!path)
        return;
    const Worksheet worksheet(QString::fromStdString(materialTitle()), exercises.exercises);
    writeWorksheetPdf(worksheet, *path);
    reportWritten(QStringLiteral("プリントを書き出しました: %1\n%2 問、%3 ページ")
                      .arg(displayPath(*path))
                      .arg(exercises.exercises.size())
                      .arg(worksheet.pageCount()),
                  exercises.faults);
}

// プリントを印刷
void TPlivEdit::PrintClick()
{
    if (!offerToStoreTypedText())
        return;
    const authoring::Exercises exercises = onPaper(exercisesToHandOut());
    const Worksheet worksheet(QString::fromStdString(materialTitle()), exercises.exercises);
    const std::unique_ptr<QPagedPaintDevice> printer =
        platform().dialogs.choosePrinter(this, worksheet.title(), worksheet.pageCount());
    if (!printer)
        return;
    worksheet.print(*printer);
    reportWritten({}, exercises.faults);
}

// Moodle 用 XML: the voices are embedded from beside the question file.
void TPlivEdit::MoodleClick()
{
    if (!offerToStoreTypedText())
        return;
    const authoring::MoodleExport result =
        authoring::moodleQuizXml(exercisesToHandOut(), materialTitle(), authoring::voicesBeside(editing_.fileName()));
    if (result.questionCount == 0)
        throw ToolkitError(
            "Moodle の問題にできる問題がありません (並べる語句が 2 つ以上要ります)。何も書き出していません");
    const std::optional<std::string> path =
        platform().dialogs.saveFile(this, exportRequest(QStringLiteral("Moodle XML ファイル|*.xml"),
                                                        QStringLiteral("xml"), besideQuestionFile(".xml")));
    if (!path)
        return;
    std::string xml = result.xml;
    std::vector<iovec> content{{xml.data(), xml.size()}};
    replaceFileDurably(*path, content);
    reportWritten(
        QStringLiteral("Moodle 用 XML を書き出しました: %1\n%2 問").arg(displayPath(*path)).arg(result.questionCount),
        result.faults);
}

authoring::Exercises TPlivEdit::exercisesToHandOut() const
{
    authoring::Exercises exercises = authoring::readExercises(editing_.lines());
    if (exercises.exercises.empty())
        throw ToolkitError("この問題ファイルには解答できる問題がありません。何も書き出していません");
    return exercises;
}

std::string TPlivEdit::materialTitle() const
{
    const std::string title = cp932::toUtf8(editing_.lines().get(0));
    if (!title.empty())
        return title;
    if (!editing_.fileName().empty())
        return std::filesystem::path(editing_.fileName()).stem().string();
    return "問題";
}

std::string TPlivEdit::besideQuestionFile(const std::string& extension) const
{
    if (editing_.fileName().empty())
        return {};
    return std::filesystem::path(editing_.fileName()).replace_extension(extension).string();
}

void TPlivEdit::reportWritten(const QString& written, const std::vector<authoring::ExerciseFault>& faults)
{
    if (written.isEmpty() && faults.empty())
        return;
    if (faults.empty()) {
        platform().dialogs.inform(this, written);
        return;
    }
    QString text = written.isEmpty() ? QString() : written + QStringLiteral("\n\n");
    text += QStringLiteral("書き出せなかったものがあります。\n");
    for (size_t i = 0; i < faults.size() && i < kFaultsListed; ++i)
        text += QStringLiteral("\n問題 %1: %2").arg(faults[i].number).arg(QString::fromStdString(faults[i].reason));
    if (faults.size() > kFaultsListed)
        text += QStringLiteral("\nほか %1 件").arg(faults.size() - kFaultsListed);
    platform().dialogs.inform(this, text);
}
