// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pdf.h"

#include "data/cp932.h"
#include "data/program_error.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

#include <QPageRanges>
#include <QPdfWriter>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <sstream>

using authoring::Exercise;

namespace {

std::string output(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string text;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        text.append(buffer.data(), n);
    ::pclose(pipe);
    return text;
}

// The text of the PDF's pages, from first to last, line by line as it stands
// on the page.
std::string pdfText(const std::string& pdf, int first = 1, int last = 0)
{
    std::string command = std::string(PDFTOTEXT) + " -layout -f " + std::to_string(first);
    if (last > 0)
        command += " -l " + std::to_string(last);
    return output(command + " " + pdf + " -");
}

Exercise exercise(int number, const std::string& japanese, const std::string& english, const std::string& start,
                  const std::vector<std::string>& shuffled, const std::vector<std::string>& ordered,
                  const std::string& end)
{
    return {number, cp932::fromUtf8(japanese), "", english, start, end, shuffled, ordered};
}

// Each needle found after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& needles)
{
    size_t at = 0;
    for (const std::string& needle : needles) {
        const size_t found = text.find(needle, at);
        ASSERT_NE(found, std::string::npos) << "'" << needle << "' not found after offset " << at << " in:\n" << text;
        at = found + needle.size();
    }
}

} // namespace

TEST(WorksheetPdf, ShowsEachExerciseThenTheAnswerKeyOnPagesOfItsOwn)
{
    ScopedTempDir dir;
    const Worksheet worksheet(
        QStringLiteral("第5課 過去形"),
        {exercise(1, "私は毎朝七時に起きます。", "I get up at seven every morning.", "I",
                  {"every", "get up", "seven", "at"}, {"get up", "at", "seven", "every"}, " morning."),
         exercise(4, "ニュースを聞きましたか。", "Did you hear the news?", "Did", {"the news", "hear", "you"},
                  {"you", "hear", "the news"}, "?")});
    writeWorksheetPdf(worksheet, dir.file("sheet.pdf"));
    ASSERT_EQ(worksheet.pageCount(), 2);

    const std::string exercises = pdfText(dir.file("sheet.pdf"), 1, 1);
    expectInOrder(exercises,
                  {"第5課 過去形", "名前", "1.", "私は毎朝七時に起きます。", "every", "get up", "seven", "at", "I",
                   "morning.", "4.", "ニュースを聞きましたか。", "the news", "hear", "you", "Did", "?"});
    EXPECT_TRUE(std::regex_search(exercises, std::regex("1 */ *2"))) << "the page's number";
    EXPECT_EQ(exercises.find("I get up at seven every morning."), std::string::npos) << "no answer on the sheet";

    const std::string key = pdfText(dir.file("sheet.pdf"), 2, 2);
    expectInOrder(key,
                  {"第5課 過去形", "解答", "1.", "I get up at seven every morning.", "4.", "Did you hear the news?"});
    EXPECT_TRUE(std::regex_search(key, std::regex("2 */ *2")));
    EXPECT_EQ(key.find("私は毎朝"), std::string::npos);

    const std::string info = output(std::string(PDFINFO) + " " + dir.file("sheet.pdf"));
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: *2\n"))) << info;
}

TEST(WorksheetPdf, EmbedsItsJapaneseFont)
{
    ScopedTempDir dir;
    writeWorksheetPdf(Worksheet(QStringLiteral("タイトル"),
                                {exercise(1, "猫が好きです。", "I like cats.", "I", {"like"}, {"like"}, " cats.")}),
                      dir.file("sheet.pdf"));
    // name type encoding emb sub uni object ID: one line per font after two header lines.
    const std::string fonts = output(std::string(PDFFONTS) + " " + dir.file("sheet.pdf"));
    std::istringstream lines(fonts);
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_NE(line.find("IPA"), std::string::npos) << line;
        std::istringstream columns(line.substr(line.find(' ')));
        std::vector<std::string> words{std::istream_iterator<std::string>(columns), {}};
        ASSERT_GE(words.size(), 4u) << line;
        EXPECT_EQ(words[words.size() - 5], "yes") << "embedded: " << line;
    }
    EXPECT_GE(count, 1) << fonts;
}

TEST(WorksheetPdf, ManyExercisesFlowOverPagesAndLongAnswersGetTwoLines)
{
    ScopedTempDir dir;
    std::vector<Exercise> exercises;
    const std::string longSentence = "Last summer my grandmother and my two little cousins from Osaka stayed with us "
                                     "for three weeks and we went to the beach together.";
    for (int i = 1; i <= 40; ++i)
        exercises.push_back(exercise(i, "長い文です。", longSentence, "Last summer",
                                     {"my grandmother and", "my two little cousins", "from Osaka stayed", "with us for",
                                      "three weeks and", "we went", "to the beach"},
                                     {"my grandmother and", "my two little cousins", "from Osaka stayed", "with us for",
                                      "three weeks and", "we went", "to the beach"},
                                     " together."));
    const Worksheet worksheet(QStringLiteral("長文"), exercises);
    writeWorksheetPdf(worksheet, dir.file("sheet.pdf"));
    EXPECT_GT(worksheet.pageCount(), 4);
    const std::string all = pdfText(dir.file("sheet.pdf"));
    std::vector<std::string> numbers;
    for (int i = 1; i <= 40; ++i)
        numbers.push_back(std::to_string(i) + ".");
    expectInOrder(all, numbers);
    expectInOrder(all, {"解答", "1.", longSentence.substr(0, 20), "40."});
}

TEST(WorksheetPdf, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    ScopedTempDir dir;
    std::filesystem::create_directory(dir.file("locked"));
    const ReadOnlyFolder locked(dir.file("locked"));
    const Worksheet worksheet(QStringLiteral("t"),
                              {exercise(1, "猫", "I like cats.", "I", {"like"}, {"like"}, " cats.")});
    try {
        writeWorksheetPdf(worksheet, dir.file("locked/sheet.pdf"));
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const ToolkitError& error) {
        EXPECT_NE(std::string(error.what()).find("を作成できません"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(folderContents(dir.file("locked")).empty());
}

TEST(WorksheetPrint, PrintsThePagesAPrintDialogChoseAndReportsADeviceItCannotPaintOn)
{
    ScopedTempDir dir;
    const Worksheet worksheet(QStringLiteral("t"),
                              {exercise(1, "猫が好きです。", "I like cats.", "I", {"like"}, {"like"}, " cats.")});
    ASSERT_EQ(worksheet.pageCount(), 2);
    {
        QPdfWriter writer(QString::fromStdString(dir.file("key.pdf")));
        QPageRanges keyOnly;
        keyOnly.addPage(2);
        writer.setPageRanges(keyOnly);
        worksheet.print(writer);
    }
    const std::string info = output(std::string(PDFINFO) + " " + dir.file("key.pdf"));
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: *1\n"))) << info;
    expectInOrder(pdfText(dir.file("key.pdf")), {"解答", "I like cats."});

    QPdfWriter nowhere(QString::fromStdString(dir.file("no such folder/sheet.pdf")));
    EXPECT_THROW(worksheet.print(nowhere), ToolkitError);
}
