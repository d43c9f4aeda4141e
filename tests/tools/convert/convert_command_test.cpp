// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/convert_command.h"

#include "data/cp932.h"
#include "data/line_list.h"
#include "data/question_file.h"
#include "support/command_output.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs runConvert inside the test process and checks its status, its two streams and the files it
// leaves. Status 0 means all was written, 1 that the output was written with something left out,
// and 2 that the command was refused. The commands name their files without a folder while the
// checks look in the temporary one, so a test that works on files makes its ScopedTempDir before
// it calls convert.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Each run gets streams of its own, so a test that converts several times compares the words of
// one run only.
Outcome convert(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    const int status = runConvert(arguments, out, err);
    return {status, out.str(), err.str()};
}

// Two lines that import accepts, Japanese and English parted by a tab. Tests count on exactly two
// records coming from it, and on refused lines added after it being numbered from 3.
const std::string kGoodList = "私は毎朝七時に起きます。\tI get up at seven every morning.\n"
                              "彼女は三年間東京に住んでいます。\tShe has lived in Tokyo for three years.\n";

// A question file of whole records, the voice of the first beside it.
std::string questionFileText(const std::vector<std::vector<std::string>>& records)
{
    std::string text = "title\r\n";
    for (const auto& record : records) {
        // A record given with fewer fields is filled up with empty lines, since the next record is
        // found by counting lines; fields beyond RecordLines would be dropped.
        for (size_t field = 0; field < question::RecordLines; ++field)
            text += (field < record.size() ? record[field] : std::string()) + "\r\n";
    }
    return text;
}

// The fields stand in file order: Japanese, English, seven pieces, end, start. The pieces are
// stored shuffled; "I", then like, cats, very, then " much." makes the sentence again. The part
// after the slash in the first field names the voice file.
const std::vector<std::string> kAnswerable{cp932::fromUtf8("猫が好きです。/cat.ogg"),
                                           "I like cats very much.",
                                           "very",
                                           "like",
                                           "cats",
                                           "",
                                           "",
                                           "",
                                           "",
                                           " much.",
                                           "I"};

} // namespace

TEST(ConvertCommand, AnswersHelpAndVersionAndExplainsAWrongCommandLine)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    // An expected text is looked for anywhere in its stream, and an empty one means that the
    // stream must stay empty. After a bare --, -l.txt is a file name, so that row fails on opening
    // the file and not on an unknown option. In the last row the request for help wins over the
    // unknown option before it.
    const std::vector<Case> cases{
        {{"--help"}, 0, "使い方: plivor-convert import", ""},
        {{"-h"}, 0, "コマンド:", ""},
        {{"--version"}, 0, "plivor-convert 2.3\n", ""},
        {{}, 2, "", "コマンドが指定されていません"},
        {{"print", "a.plv", "-o", "b.pdf"}, 2, "", "コマンド「print」はありません"},
        {{"import", "list.txt"}, 2, "", "書き出すファイルが指定されていません"},
        {{"import", "-o", "x.plv"}, 2, "", "読み込む一覧が指定されていません"},
        {{"worksheet", "a.plv", "b.plv", "-o", "x.pdf"}, 2, "", "問題ファイルは 1 つずつ"},
        {{"moodle", "--append", "a.plv", "-o", "x.xml"}, 2, "", "オプション --append は import コマンドのもの"},
        {{"import", "--seed", "many", "l.txt", "-o", "x.plv"}, 2, "", "--seed には 0 以上の整数"},
        {{"import", "--bogus", "l.txt", "-o", "x.plv"}, 2, "", "オプション --bogus はありません"},
        {{"import", "l.txt", "-o"}, 2, "", "オプション -o には値が要ります"},
        {{"import", "--append=yes", "l.txt", "-o", "x.plv"}, 2, "", "オプション --append は値をとりません"},
        {{"import", "-o", "x.plv", "--", "-l.txt"}, 2, "", "ファイル -l.txt は開けません"},
        {{"import", "l.txt", "--bogus", "--help"}, 0, "使い方: plivor-convert import", ""},
    };
    for (const Case& c : cases) {
        const Outcome run = convert(c.arguments);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, c.status);
        if (c.out.empty())
            EXPECT_EQ(run.out, "");
        else
            EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        if (c.err.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(c.err), std::string::npos);
        EXPECT_EQ(run.err.find("Usage"), std::string::npos) << "the user's messages in one language";
    }
    EXPECT_NE(convert({"--help"}).out.find("Usage: plivor-convert"), std::string::npos) << "the help in English too";
}

TEST(ConvertCommand, ImportReportsEveryRefusedLineAndWritesTheRest)
{
    ScopedTempDir dir;
    writeBytes(dir.file("unit5.txt"), kGoodList + "ありがとう。\tThank you.\n\n一列だけ\n");
    const Outcome run = convert({"import", "unit5.txt", "-o", "unit5.plv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "unit5.txt:3: 英文が 3 語未満です。書き出し・並べる語句・最後の語に分けられません\n"
                       "unit5.txt:5: 列が 1 つしかありません。和文と英文をタブかカンマで区切ってください\n");
    EXPECT_EQ(run.out, "unit5.plv: 2 問を書き出しました\n");
    LineList written;
    written.loadFromFile(dir.file("unit5.plv"));
    // One title line and two whole records: a refused line leaves no empty record behind.
    EXPECT_EQ(written.count(), 1 + 2 * question::RecordLines);
    EXPECT_EQ(written.get(0), "unit5") << "titled after the list";
    // lineOf counts records from 0, while messages count from 1, so record 1 here is the second
    // sentence.
    EXPECT_EQ(written.get(question::lineOf(1, question::English)), "She has lived in Tokyo for three years.");
}

TEST(ConvertCommand, TheSameSeedShufflesTheSameWay)
{
    ScopedTempDir dir;
    // A long sentence gives many orders to shuffle into, so two equal files are hardly a matter of
    // chance. The quotes and the comma also take the list through its CSV form.
    writeBytes(dir.file("list.csv"), "\"兄と私は先週の日曜日に自転車で公園へ行きました。\",\"My brother and I went to "
                                     "the park by bike last Sunday.\"\r\n");
    ASSERT_EQ(convert({"import", "--seed", "7", "--title", "第5課", "list.csv", "-o", "a.plv"}).status, 0);
    ASSERT_EQ(convert({"--seed=7", "import", "list.csv", "--title=第5課", "--output=b.plv"}).status, 0)
        << "the same options written with = and before the command";
    EXPECT_EQ(readBytes(dir.file("a.plv")), readBytes(dir.file("b.plv")));
    // The title is five bytes in code page 932, two for each kanji and one for the digit, and the
    // line end makes seven.
    EXPECT_EQ(readBytes(dir.file("a.plv")).substr(0, 7), cp932::fromUtf8("第5課\r\n"));
}

TEST(ConvertCommand, AppendAddsRecordsToAnExistingQuestionFile)
{
    ScopedTempDir dir;
    writeBytes(dir.file("list.txt"), kGoodList);
    const std::string existing = questionFileText({kAnswerable});
    writeBytes(dir.file("file.plv"), existing);
    const Outcome run = convert({"import", "--append", "list.txt", "-o", "file.plv"});
    EXPECT_EQ(run.status, 0) << run.err;
    LineList written;
    written.loadFromFile(dir.file("file.plv"));
    // One title line, the old record and the two new ones. The check stops the test here if
    // records are missing, before a line of the third is asked for.
    ASSERT_EQ(written.count(), 1 + 3 * question::RecordLines);
    EXPECT_EQ(written.toText().substr(0, existing.size()), existing) << "the file's own records first";
    EXPECT_EQ(written.get(question::lineOf(2, question::English)), "She has lived in Tokyo for three years.");
}

TEST(ConvertCommand, BadInputIsRefusedWithItsReasonAndChangesNothing)
{
    struct Case {
        const char* what;
        std::string list;
        std::vector<std::string> extra;
        std::string err;
    };
    // The length 16 is given because the PNG header has zero bytes in it; without it the string
    // would end at the first of them.
    const std::vector<Case> cases{
        {"a binary file",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         {},
         "list.txt: テキストファイルではありません"},
        {"an empty file", "", {}, "list.txt: ファイルが空です"},
        {"every line refused", "ありがとう。\tThank you.\nだめ\n", {}, "問題にできる行がありません"},
        {"a missing list", "", {"missing.txt"}, "ファイル missing.txt は開けません"},
        {"appending to what is no question file", kGoodList, {"--append"}, "問題ファイルとして読めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempDir dir;
        writeBytes(dir.file("list.txt"), c.list);
        // This output has to survive each refusal byte for byte. Its two lines are also too few
        // for a record, which is what the --append case needs.
        writeBytes(dir.file("out.plv"), "keep me\r\nand me\r\n");
        std::vector<std::string> arguments{"import", "-o", "out.plv"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        // missing.txt takes the place of the list instead of joining it, so that the run has no
        // readable input. The test for empty comes first because extra[0] needs an element.
        if (c.extra.empty() || c.extra[0] != "missing.txt")
            arguments.push_back("list.txt");
        const Outcome run = convert(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readBytes(dir.file("out.plv")), "keep me\r\nand me\r\n");
        // The exact list of names also shows that no partly written or temporary file stays in the
        // folder.
        EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"list.txt", "out.plv"}));
    }
}

TEST(ConvertCommand, AnOutputThatCannotBeWrittenLeavesNothingBehind)
{
    ScopedTempDir dir;
    writeBytes(dir.file("list.txt"), kGoodList);
    writeBytes(dir.file("file.plv"), questionFileText({kAnswerable}));
    std::filesystem::create_directory(dir.file("locked"));
    const std::vector<std::vector<std::string>> commands{
        {"import", "list.txt", "-o", "locked/out.plv"},
        {"worksheet", "file.plv", "-o", "locked/out.pdf"},
        {"moodle", "file.plv", "-o", "locked/out.xml"},
    };
    // Made after the folder exists, and declared after dir so that it is destroyed first, while
    // the folder is still there.
    const ReadOnlyFolder locked(dir.file("locked"));
    for (const auto& arguments : commands) {
        const Outcome run = convert(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        // The output path is the last argument in each command, so back() gives the name that the
        // message must quote.
        EXPECT_NE(run.err.find("ファイル " + arguments.back() + " を作成できません"), std::string::npos) << run.err;
        EXPECT_TRUE(folderContents(dir.file("locked")).empty());
    }
}

TEST(ConvertCommand, WorksheetAndMoodleReportRecordsLeftOut)
{
    ScopedTempDir dir;
    // "She", "has" and " here." leave out the word lived, so no order of the pieces gives the
    // sentence.
    const std::vector<std::string> unanswerable{"x",  "She has lived here.", "has", "", "", "", "", "", "", " here.",
                                                "She"};
    writeBytes(dir.file("file.plv"), questionFileText({kAnswerable, unanswerable}));
    // The name matches the part after the slash in the first record's Japanese line, which is how
    // the moodle command comes to put this file into the XML.
    writeBytes(dir.file("cat.ogg"), "OggS voice");

    const Outcome worksheet = convert({"worksheet", "file.plv", "-o", "sheet.pdf"});
    EXPECT_EQ(worksheet.status, 1);
    EXPECT_EQ(worksheet.err.rfind("file.plv:2: ", 0), 0u) << worksheet.err;
    EXPECT_EQ(worksheet.out, "sheet.pdf: 1 問、2 ページを書き出しました\n");
    EXPECT_EQ(readBytes(dir.file("sheet.pdf")).substr(0, 5), "%PDF-");

    const Outcome moodle = convert({"moodle", "file.plv", "-o", "quiz.xml"});
    EXPECT_EQ(moodle.status, 1);
    EXPECT_EQ(moodle.err.rfind("file.plv:2: ", 0), 0u) << moodle.err;
    EXPECT_NE(readBytes(dir.file("quiz.xml")).find("<file name=\"cat.ogg\""), std::string::npos);

    // With the voice gone its record is still exported, without sound, and the message names
    // record 1.
    std::filesystem::remove(dir.file("cat.ogg"));
    const Outcome noVoice = convert({"moodle", "file.plv", "-o", "quiz.xml"});
    EXPECT_NE(noVoice.err.find("file.plv:1: 音声 cat.ogg: 見つかりません。音声なしで書き出しました\n"),
              std::string::npos)
        << noVoice.err;

    // When no record can be used the commands end with 2 instead of 1, and no empty output file is
    // made.
    writeBytes(dir.file("none.plv"), questionFileText({unanswerable}));
    EXPECT_EQ(convert({"worksheet", "none.plv", "-o", "none.pdf"}).status, 2);
    EXPECT_EQ(convert({"moodle", "none.plv", "-o", "none.xml"}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.pdf")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.xml")));
}

TEST(ConvertCommand, AWorksheetNeverShowsThePiecesInTheirRightOrder)
{
    ScopedTempDir dir;
    // The pieces are stored in their right order, like then cats, so a worksheet that copied the
    // file would give the answer away.
    const std::vector<std::string> inOrder{cp932::fromUtf8("猫がとても好きです。"),
                                           "I like cats very much.",
                                           "like",
                                           "cats",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           " very much.",
                                           "I"};
    // One piece has only one order, so this record is left out and brings the status to 1.
    const std::vector<std::string> onePiece{"x", "He runs fast.", "runs", "", "", "", "", "", "", " fast.", "He"};
    writeBytes(dir.file("file.plv"), questionFileText({inOrder, onePiece}));
    const std::string before = readBytes(dir.file("file.plv"));

    const Outcome run = convert({"worksheet", "file.plv", "-o", "sheet.pdf"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "file.plv:2: 並べる語句が 2 つ以上ないため、並べかえの問題になりません\n");
    EXPECT_EQ(run.out, "sheet.pdf: 1 問、2 ページを書き出しました\n");
    // -l 1 ends the text after the first of the two pages, and the last dash sends it to standard
    // output.
    const auto [text, status] = commandOutput(std::string(PDFTOTEXT) + " -layout -l 1 " + dir.file("sheet.pdf") + " -");
    ASSERT_EQ(status, 0);
    const size_t cats = text.find("cats"), like = text.find("like");
    ASSERT_NE(like, std::string::npos) << text;
    // If cats is not found its position is npos, the largest value, so this check fails then too.
    EXPECT_LT(cats, like) << "the only other order: " << text;
    EXPECT_EQ(readBytes(dir.file("file.plv")), before) << "the file keeps its own order";
}
