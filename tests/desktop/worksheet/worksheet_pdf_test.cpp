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

// Runs command through the shell and returns what it writes to standard output. Its exit status is
// dropped, so a tool that fails shows up as missing text in the caller's checks.
std::string output(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string text;
    std::array<char, 4096> buffer{};
    // Each read takes up to 4096 bytes and exactly n of them are appended, since the last block is
    // mostly shorter. A read of zero ends the loop.
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        text.append(buffer.data(), n);
    ::pclose(pipe);
    return text;
}

// The text of the PDF's pages, from first to last, line by line as it stands
// on the page.
std::string pdfText(const std::string& pdf, int first = 1, int last = 0)
{
    // With last left at 0 no -l is given, and the text runs to the end of the document. The
    // closing "-" sends it to standard output, where output() collects it.
    std::string command = std::string(PDFTOTEXT) + " -layout -f " + std::to_string(first);
    if (last > 0)
        command += " -l " + std::to_string(last);
    return output(command + " " + pdf + " -");
}

// The arguments come in the order a sheet is read, with end last, but Exercise takes end right
// after start. Only the Japanese is converted to code page 932; the other texts are passed as they
// are.
Exercise exercise(int number, const std::string& japanese, const std::string& english, const std::string& start,
                  const std::vector<std::string>& shuffled, const std::vector<std::string>& ordered,
                  const std::string& end)
{
    return {number, cp932::fromUtf8(japanese), "", english, start, end, shuffled, ordered};
}

struct PlacedWord {
    std::string text;
    // x and right are the word's left and right edges and y is its top, so a larger y stands lower
    // on the page.
    double x, y, right; // points from the page's top-left corner
};

// The words of one page with where they stand.
std::vector<PlacedWord> pdfWords(const std::string& pdf, int page)
{
    // The same page is given as first and last, so the positions all belong to one page and can be
    // compared.
    const std::string html = output(std::string(PDFTOTEXT) + " -bbox -f " + std::to_string(page) + " -l "
                                    + std::to_string(page) + " " + pdf + " -");
    // Four parts are captured: left, top, right and the text; yMax is matched but not kept. A word
    // with xMin 72.0, yMin 90.5, xMax 80.0 and text "1." becomes {"1.", 72, 90.5, 80}.
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<PlacedWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return words;
}

// Returns the nth word with this text, counted from 0 in the order of words. The result refers
// into words, so that vector must outlive it. If there is no such word the test is marked failed,
// but it goes on with an empty word at 0, 0.
const PlacedWord& wordOf(const std::vector<PlacedWord>& words, const std::string& text, size_t nth = 0)
{
    // nth is lowered only when the text matches, because && skips it otherwise. With nth 2, two
    // matches bring it to 0 and the third is returned.
    for (const PlacedWord& word : words)
        if (word.text == text && nth-- == 0)
            return word;
    ADD_FAILURE() << "no word " << text;
    static const PlacedWord none{"", 0, 0, 0};
    return none;
}

// Each needle found after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& needles)
{
    // The search goes on behind each match, so a needle listed twice must occur twice. Other text
    // may stand between two needles.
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
    // One page for the exercises and one for the key; the page checks below rely on this split.
    ASSERT_EQ(worksheet.pageCount(), 2);

    // Only the first page is read, so the key's answers can neither fulfil nor break the checks on
    // the exercises.
    const std::string exercises = pdfText(dir.file("sheet.pdf"), 1, 1);
    // For each exercise the order is number, Japanese sentence, pieces as shuffled, then the given
    // start and end of the answer.
    expectInOrder(exercises,
                  {"第5課 過去形", "名前", "1.", "私は毎朝七時に起きます。", "every", "get up", "seven", "at", "I",
                   "morning.", "4.", "ニュースを聞きましたか。", "the news", "hear", "you", "Did", "?"});
    EXPECT_TRUE(std::regex_search(exercises, std::regex("1 */ *2"))) << "the page's number";
    EXPECT_EQ(exercises.find("I get up at seven every morning."), std::string::npos) << "no answer on the sheet";

    // The key gives number and full English sentence but does not repeat the Japanese.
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
    // Both header lines are read and dropped, so that count covers fonts only.
    std::getline(lines, line);
    std::getline(lines, line);
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_NE(line.find("IPA"), std::string::npos) << line;
        // The font's name is cut off at the first space, and the columns after it are split at
        // white space.
        std::istringstream columns(line.substr(line.find(' ')));
        std::vector<std::string> words{std::istream_iterator<std::string>(columns), {}};
        ASSERT_GE(words.size(), 4u) << line;
        // Counted from the end because a type such as "CID TrueType" is two words. The last five
        // are emb, sub, uni and the two numbers of the object ID, so size - 5 is the emb column.
        EXPECT_EQ(words[words.size() - 5], "yes") << "embedded: " << line;
    }
    // Without this a PDF with no fonts at all would pass, as the loop would have nothing to check.
    EXPECT_GE(count, 1) << fonts;
}

TEST(WorksheetPdf, ManyExercisesFlowOverPages)
{
    ScopedTempDir dir;
    std::vector<Exercise> exercises;
    const std::string longSentence = "Last summer my grandmother and my two little cousins from Osaka stayed with us "
                                     "for three weeks and we went to the beach together.";
    // Forty exercises with seven pieces each and a long sentence are enough to need page breaks
    // both among the exercises and in the key.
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
    // This can be met by the exercises alone; the next check starts at the heading of the key, so
    // "1." and "40." must occur there too.
    expectInOrder(all, numbers);
    // Only the first 20 characters, "Last summer my grand", are looked for, because the whole
    // sentence may be broken over two lines in the key.
    expectInOrder(all, {"解答", "1.", longSentence.substr(0, 20), "40."});
}

TEST(WorksheetPdf, TheAnswerGetsAsManyLinesAsItsHandwritingTakes)
{
    ScopedTempDir dir;
    const std::vector<std::string> longPieces{"my grandmother and her sister",
                                              "my two little cousins from Osaka",
                                              "stayed with us for three weeks",
                                              "and we went to the beach",
                                              "almost every day",
                                              "in the afternoon",
                                              "with our dog"};
    const std::vector<std::string> shortPieces{"like", "cats"};
    // A long answer stands between two short ones, so the test sees both that the short one does
    // not grow and that what follows is pushed down.
    writeWorksheetPdf(
        Worksheet(QStringLiteral("t"),
                  {exercise(1, "短い文。", "I like cats very much.", "Short", shortPieces, shortPieces, " ending."),
                   exercise(2, "長い文。", "Long", "Long", longPieces, longPieces, " together."),
                   exercise(3, "次の文。", "Next.", "Next", shortPieces, shortPieces, " after.")}),
        dir.file("sheet.pdf"));
    const std::vector<PlacedWord> words = pdfWords(dir.file("sheet.pdf"), 1);
    const double line = 28; // points between answer lines

    EXPECT_NEAR(wordOf(words, "ending.").y, wordOf(words, "Short").y, 1) << "a short answer: one line";
    // The start and end of the answer mark its first and last line. Their distance is the number
    // of lines less one, times 28: three lines give 56 points and four give 84. Both lie within
    // the bounds of 55 and 112 below.
    const double longAnswer = wordOf(words, "together.").y - wordOf(words, "Long").y;
    // 1.6 times the pieces' printed width (about 1,100 points of handwriting)
    // does not go on two lines of about 470.
    EXPECT_GE(longAnswer, 2 * line - 1) << "three lines at least";
    EXPECT_LT(longAnswer, 4 * line) << "not more than the sentence takes";
    EXPECT_GT(wordOf(words, "3.").y, wordOf(words, "together.").y) << "the next exercise comes after the last line";
}

TEST(WorksheetPdf, NumbersOfAnyLengthStandApartFromTheirText)
{
    ScopedTempDir dir;
    std::vector<Exercise> exercises;
    // The printed numbers run from two characters, "7.", to six, "10000.", on the same sheet.
    for (const int number : {7, 100, 1000, 10000})
        exercises.push_back(
            exercise(number, "問題の文です。", "I like cats.", "I", {"cats", "like"}, {"like", "cats"}, " much."));
    writeWorksheetPdf(Worksheet(QStringLiteral("t"), exercises), dir.file("sheet.pdf"));
    for (const int page : {1, 2}) {
        const std::vector<PlacedWord> words = pdfWords(dir.file("sheet.pdf"), page);
        for (size_t i = 0; i < 4; ++i) {
            const std::string number = std::to_string(std::vector<int>{7, 100, 1000, 10000}[i]) + ".";
            SCOPED_TRACE(number + (page == 1 ? " on the exercises" : " in the key"));
            const PlacedWord& printed = wordOf(words, number);
            // The four exercises share their text, so the i-th occurrence belongs to the i-th
            // number. In the key the sentence is split into words, and its first word "I" marks
            // where the text begins.
            const PlacedWord& text = wordOf(words, page == 1 ? "問題の文です。" : "I", i);
            EXPECT_LT(printed.right, text.x) << "the whole number, clear of the text";
            // Each text is compared with the first one on its page, so a wide number must not
            // shift its own row only.
            EXPECT_NEAR(text.x, wordOf(words, page == 1 ? "問題の文です。" : "I").x, 0.5) << "one column of text";
        }
    }
}

TEST(WorksheetPdf, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    ScopedTempDir dir;
    std::filesystem::create_directory(dir.file("locked"));
    // The folder must exist before it can be locked. Declared after dir, this object is destroyed
    // before it, while the folder is still there.
    const ReadOnlyFolder locked(dir.file("locked"));
    const Worksheet worksheet(QStringLiteral("t"),
                              {exercise(1, "猫", "I like cats.", "I", {"like"}, {"like"}, " cats.")});
    try {
        writeWorksheetPdf(worksheet, dir.file("locked/sheet.pdf"));
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const ToolkitError& error) {
        EXPECT_NE(std::string(error.what()).find("を作成できません"), std::string::npos) << error.what();
    }
    // Besides the error, the folder must stay empty: no partly written sheet and no temporary
    // file.
    EXPECT_TRUE(folderContents(dir.file("locked")).empty());
}

TEST(WorksheetPrint, PrintsThePagesAPrintDialogChoseAndReportsADeviceItCannotPaintOn)
{
    ScopedTempDir dir;
    const Worksheet worksheet(QStringLiteral("t"),
                              {exercise(1, "猫が好きです。", "I like cats.", "I", {"like"}, {"like"}, " cats.")});
    ASSERT_EQ(worksheet.pageCount(), 2);
    {
        // The inner block ends the writer's life before the file is examined, so the tools read a
        // finished PDF.
        QPdfWriter writer(QString::fromStdString(dir.file("key.pdf")));
        QPageRanges keyOnly;
        keyOnly.addPage(2);
        // Page 2 is the key. The choice is set on the device alone, so print() has to take it from
        // there; in the new file that page becomes the first and only one.
        writer.setPageRanges(keyOnly);
        worksheet.print(writer);
    }
    const std::string info = output(std::string(PDFINFO) + " " + dir.file("key.pdf"));
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: *1\n"))) << info;
    expectInOrder(pdfText(dir.file("key.pdf")), {"解答", "I like cats."});

    // The folder in this path does not exist, so the writer cannot open its file and painting
    // cannot begin.
    QPdfWriter nowhere(QString::fromStdString(dir.file("no such folder/sheet.pdf")));
    EXPECT_THROW(worksheet.print(nowhere), ToolkitError);
}
