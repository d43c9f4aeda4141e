// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/exercises.h"
#include "authoring/moodle_xml.h"
#include "data/base64.h"

#include "data/cp932.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "support/temp_folder.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>

using authoring::MoodleExport;

namespace {

// Tests the Moodle XML made from a question file by reading it back with xmllint instead of
// comparing raw text. The helpers build the file record by record, export it with a voice lookup
// that knows a single file, and write the result to a temporary folder, where XPath expressions
// fetch single values. One test follows records that become complete questions, the other those
// that are left out or lose their voice.
std::vector<std::string> record(const std::string& japaneseUtf8, const std::string& english, const std::string& start,
                                const std::vector<std::string>& pieces, const std::string& end)
{
    std::vector<std::string> lines{cp932::fromUtf8(japaneseUtf8), english};
    // A record has a fixed number of lines, so absent pieces are filled up with empty ones.
    // Otherwise the end and all later records would shift.
    for (size_t i = 0; i < 7; ++i)
        lines.push_back(i < pieces.size() ? pieces[i] : "");
    // In the file the end comes before the start, the reverse of this function's parameters.
    lines.push_back(end);
    lines.push_back(start);
    return lines;
}

LineList questionFile(const std::vector<std::vector<std::string>>& records)
{
    std::vector<std::string> lines{"title"};
    for (const auto& r : records)
        lines.insert(lines.end(), r.begin(), r.end());
    return LineList(lines);
}

// What a command prints, and its exit status.
std::pair<std::string, int> run(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    // Only the first n bytes of the buffer belong to this round. A count of 0 ends the loop.
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    // pclose waits for the command to finish. The tests compare its result with 0, which stands
    // for success.
    return {out, ::pclose(pipe)};
}

// The value of an XPath expression, without the line break xmllint ends it with.
std::string xpath(const std::string& file, const std::string& expression)
{
    // The expression is put between single quotes for the shell, so it must contain none itself.
    // string() gives "" for a node that does not exist, so the tests use count() to show that
    // something is absent.
    std::string value = run(std::string(XMLLINT) + " --xpath 'string(" + expression + ")' " + file).first;
    // Removes one line break at most, so a value that ends with its own keeps it.
    if (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

class MoodleXml : public ::testing::Test {
protected:
    ScopedTempDir dir;
    // The length is given because the text has a zero byte inside, where a plain conversion would
    // stop. Bytes like these show that the voice is treated as binary data.
    const std::string voiceBytes = std::string("OggS\0\x01voice bytes \xFF", 20);

    MoodleExport exportOf(const LineList& file)
    {
        return authoring::moodleQuizXml(authoring::readExercises(file), "第5課 / 過去形",
                                        [&](const std::string& name) -> std::string {
                                            // Any other name throws, which is how the export
                                            // learns that a voice is not there. The message
                                            // becomes part of the fault's reason.
                                            if (name == "q01.ogg")
                                                return voiceBytes;
                                            throw ToolkitError("見つかりません");
                                        });
    }

    std::string written(const MoodleExport& result)
    {
        const std::string path = dir.file("quiz.xml");
        writeBytes(path, result.xml);
        return path;
    }
};

} // namespace

TEST_F(MoodleXml, OneOrderingQuestionPerRecordWithTheItemsInTheirRightOrder)
{
    // The pieces are stored out of order, and the second record has empty choices between them, so
    // the export must find the order from the English sentence and skip the gaps.
    const LineList file = questionFile({
        record("私は毎朝七時に起きます。/q01.ogg", "I get up at seven every morning.", "I",
               {"every", "get up", "seven", "at"}, " morning."),
        record("ニュースを聞きましたか。", "Did you hear the news?", "Did", {"the news", "", "hear", "", "you"}, "?"),
    });
    const MoodleExport result = exportOf(file);
    EXPECT_TRUE(result.faults.empty());
    const std::string xml = written(result);

    // With --noout xmllint prints nothing but errors, and 2>&1 brings them into the text shown on
    // failure.
    const auto [lint, status] = run(std::string(XMLLINT) + " --noout " + xml + " 2>&1");
    EXPECT_EQ(status, 0) << lint;
    EXPECT_EQ(xpath(xml, "count(/quiz/question[@type=\"ordering\"])"), "2");
    // In a Moodle category path a single slash starts a subcategory, so the slash in the title has
    // to be doubled.
    EXPECT_EQ(xpath(xml, "/quiz/question[@type=\"category\"]/category/text"), "$course$/top/第5課 // 過去形");

    const std::string first = "/quiz/question[@type=\"ordering\"][1]";
    // The count of 5 matches the items below: four pieces and the sentence end. The name leaves
    // out the voice file that follows the slash in the record.
    const std::vector<std::pair<std::string, std::string>> fields{
        {"layouttype", "HORIZONTAL"},      {"selecttype", "ALL"},      {"selectcount", "5"},
        {"gradingtype", "ALL_OR_NOTHING"}, {"numberingstyle", "none"}, {"name/text", "001 私は毎朝七時に起きます。"},
    };
    for (const auto& [field, value] : fields)
        EXPECT_EQ(xpath(xml, first + "/" + field), value) << field;
    const std::vector<std::string> items{"get up", "at", "seven", "every", "morning."};
    for (size_t i = 0; i < items.size(); ++i) {
        // XPath counts from 1, and so does the fraction, which gives the item's place in the right
        // order.
        const std::string answer = first + "/answer[" + std::to_string(i + 1) + "]";
        EXPECT_EQ(xpath(xml, answer + "/text"), items[i]);
        EXPECT_EQ(xpath(xml, answer + "/@fraction"), std::to_string(i + 1));
    }

    const std::string text = xpath(xml, first + "/questiontext/text");
    EXPECT_NE(text.find("<p>私は毎朝七時に起きます。</p>"), std::string::npos) << text;
    // Moodle replaces @@PLUGINFILE@@ with the place of the attached files, so the name here must
    // match that of the file element checked below.
    EXPECT_NE(text.find("src=\"@@PLUGINFILE@@/q01.ogg\""), std::string::npos) << text;
    EXPECT_NE(text.find("<strong>I</strong>"), std::string::npos) << "the opening words: " << text;
    EXPECT_EQ(xpath(xml, first + "/questiontext/file/@name"), "q01.ogg");
    EXPECT_EQ(xpath(xml, first + "/questiontext/file/@encoding"), "base64");
    EXPECT_EQ(xpath(xml, first + "/questiontext/file"), base64::encoded(voiceBytes));
    EXPECT_EQ(xpath(xml, first + "/generalfeedback/text"), "<p>I get up at seven every morning.</p>");

    const std::string second = "/quiz/question[@type=\"ordering\"][2]";
    EXPECT_EQ(xpath(xml, "count(" + second + "/questiontext/file)"), "0") << "no voice, no file";
    EXPECT_EQ(xpath(xml, second + "/answer[4]/text"), "?") << "a lone question mark is the last item";
}

TEST_F(MoodleXml, RecordsThatCannotBeQuestionsAreLeftOutOrWrittenWithoutTheirVoice)
{
    // Record 1 lacks a piece for lived, 4 has a single piece, and 6 shrinks to one item when its
    // equal words are joined, so these give no question. Record 2 only loses its voice. That makes
    // four faults, and three questions from records 2, 3 and 5.
    const LineList file = questionFile({
        record("答えられない。", "She has lived here.", "She", {"has"}, " here."),
        record("音声がない。/missing.ogg", "He is a tall boy.", "He", {"a tall", "is"}, " boy."),
        record("とても良い。", "It is very very good.", "It", {"very", "good", "very", "is"}, "."),
        record("一つだけ。", "He runs.", "He", {"runs."}, ""),
        record("記号 & <タグ>。", "Tom & Jerry <run> away.", "Tom", {"<run>", "&", "Jerry"}, " away."),
        record("同じ語だけ。", "It is so so", "It is", {"so"}, " so"),
    });
    const MoodleExport result = exportOf(file);
    ASSERT_EQ(result.faults.size(), 4u);
    EXPECT_EQ(result.faults[0].number, 1);
    EXPECT_NE(result.faults[0].reason.find("lived"), std::string::npos) << result.faults[0].reason;
    EXPECT_EQ(result.faults[1].number, 2);
    EXPECT_EQ(result.faults[1].reason, "音声 missing.ogg: 見つかりません。音声なしで書き出しました");
    EXPECT_EQ(result.faults[2].number, 4);
    EXPECT_NE(result.faults[2].reason.find("1 つしかない"), std::string::npos) << result.faults[2].reason;
    EXPECT_EQ(result.faults[3].number, 6);
    EXPECT_NE(result.faults[3].reason.find("つなぐと 1 つに"), std::string::npos) << result.faults[3].reason;

    const std::string xml = written(result);
    EXPECT_EQ(run(std::string(XMLLINT) + " --noout " + xml).second, 0);
    EXPECT_EQ(xpath(xml, "count(/quiz/question[@type=\"ordering\"])"), "3");
    // The question keeps its record's number, 002, although it is the first one written.
    EXPECT_EQ(xpath(xml, "/quiz/question[@type=\"ordering\"][1]/name/text"), "002 音声がない。");
    EXPECT_EQ(xpath(xml, "count(/quiz/question[@type=\"ordering\"][1]/questiontext/file)"), "0");

    const std::string veryGood = "/quiz/question[@type=\"ordering\"][2]";
    // Is, very, very, good and the full stop would be five items. The two equal ones are joined,
    // which leaves four.
    EXPECT_EQ(xpath(xml, "count(" + veryGood + "/answer)"), "4") << "Moodle tells items apart by their text";
    EXPECT_EQ(xpath(xml, veryGood + "/answer[2]/text"), "very very");
    EXPECT_EQ(xpath(xml, veryGood + "/answer[4]/text"), ".");

    const std::string marks = "/quiz/question[@type=\"ordering\"][3]";
    EXPECT_EQ(xpath(xml, marks + "/answer[3]/text"), "<run>");
    // The question text is HTML, so the marks must still be escaped after the XML has been
    // decoded. The answer above is compared as plain text.
    EXPECT_NE(xpath(xml, marks + "/questiontext/text").find("記号 &amp; &lt;タグ&gt;。"), std::string::npos);
}
