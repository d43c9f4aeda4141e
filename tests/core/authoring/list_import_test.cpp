// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/list_import.h"

#include "data/answerability.h"
#include "data/cp932.h"
#include "data/line_list.h"

#include <deque>
#include <gtest/gtest.h>

using authoring::ImportedLine;
using authoring::ImportedList;
using authoring::importList;

namespace {

// The generator as the test scripts it; a draw past the script fails the test.
class ScriptedDraws {
public:
    // With no argument the script is empty, and the first draw fails the test unless endless_ is
    // set.
    explicit ScriptedDraws(std::deque<int32_t> draws = {}) : draws_(std::move(draws)) {}
    // The returned function holds a pointer to this object, so the object must outlive it.
    // Functions taken from one object share its script and go on where the last draw stopped.
    std::function<int32_t()> function()
    {
        return [this] {
            // Tested before front(), which must not be called on an empty deque. The failure does
            // not stop the test, so 0 is returned to let the import finish.
            if (draws_.empty()) {
                if (!endless_)
                    ADD_FAILURE() << "drew more numbers than scripted";
                return int32_t{0};
            }
            const int32_t draw = draws_.front();
            draws_.pop_front();
            return draw;
        };
    }
    // Any number of draws, all 0.
    static ScriptedDraws zeros()
    {
        ScriptedDraws draws;
        // The script stays empty, so each draw takes the branch for an empty script and gives 0
        // without a failure.
        draws.endless_ = true;
        return draws;
    }
    // Together with the failure for a draw too many, this pins the exact number of draws. For
    // zeros() it is true from the start.
    bool used() const { return draws_.empty(); }

private:
    // The front is the next number to hand out.
    std::deque<int32_t> draws_;
    bool endless_ = false;
};

const ImportedLine& lineNumbered(const ImportedList& list, int number)
{
    for (const ImportedLine& line : list.lines)
        if (line.line == number)
            return line;
    ADD_FAILURE() << "no line " << number;
    // Static, so that the reference returned after the failure stays valid when the function ends.
    static const ImportedLine none;
    return none;
}

// Puts a record to the quiz's own check, which fetches the fields by number through the lambda.
bool answerable(const authoring::RecordFields& record)
{
    return answerability::check(answerability::quizParts([&](int field) { return record[static_cast<size_t>(field)]; }))
        .answerable;
}

// Records hold their Japanese in code page 932, so expected text written in UTF-8 is converted
// before it is compared.
std::string sjis(const std::string& utf8)
{
    return cp932::fromUtf8(utf8);
}

} // namespace

TEST(ListImport, EachLineGivesAnAnswerableRecordOrTheReasonItGivesNone)
{
    const std::string list =
        "私は毎朝七時に起きます。\tI get up at seven every morning.\n"
        "\n"
        "ありがとう。\tThank you.\n"
        "一列だけ\n"
        "カフェに行こう。\tLet's go to the café.\n"
        "彼女は三年間東京に住んでいます。\t  She has  lived in Tokyo for three years. \tShe has\tq03.ogg\n"
        "\tNo Japanese here at all.\n"
        "A/B の文です。\tThis one has a slash.\n"
        "　全角の空白で囲む。　\tIt is trimmed too.\n"
        "猫がとても好きです。\tI like cats　very much.\n";
    // The shuffled order does not matter here, as the pieces are checked through pieces.middle,
    // which stays in sentence order.
    ScriptedDraws draws = ScriptedDraws::zeros();
    const ImportedList imported = importList(list, draws.function());

    ASSERT_EQ(imported.lines.size(), 9u) << "the empty line is skipped silently";
    EXPECT_EQ(imported.recordCount(), 4);

    const std::vector<std::pair<int, std::string>> refusals{
        {3, "3 語未満"},     {4, "列が 1 つしかありません"}, {5, "「é」(U+00E9) はコードページ 932"},
        {7, "和文が空です"}, {8, "音声ファイル名の区切り"},
    };
    for (const auto& [number, reason] : refusals) {
        const ImportedLine& line = lineNumbered(imported, number);
        EXPECT_FALSE(line.accepted()) << number;
        EXPECT_NE(line.refusal.find(reason), std::string::npos) << number << ": " << line.refusal;
    }

    // An accepted line must have an answerable record. For a refused line the first half is
    // already true, so its record is not looked at.
    for (const ImportedLine& line : imported.lines)
        EXPECT_TRUE(!line.accepted() || answerable(line.record)) << line.line;

    const ImportedLine& withColumns = lineNumbered(imported, 6);
    ASSERT_TRUE(withColumns.accepted()) << withColumns.refusal;
    EXPECT_EQ(withColumns.record[question::Japanese], sjis("彼女は三年間東京に住んでいます。/q03.ogg"));
    EXPECT_EQ(withColumns.record[question::English], "She has lived in Tokyo for three years.") << "spaces made single";
    EXPECT_EQ(withColumns.record[question::SentenceStart], "She has") << "the opening words from the third column";
    // The end keeps the space before it, so it can be put straight after the last piece.
    EXPECT_EQ(withColumns.record[question::SentenceEnd], " three years.");
    EXPECT_EQ(withColumns.pieces.middle, (std::vector<std::string>{"lived", "in Tokyo", "for"}));
    // The text for display is the column as given, without the voice file that the record's field
    // has.
    EXPECT_EQ(withColumns.fieldsUtf8[0], "彼女は三年間東京に住んでいます。");

    EXPECT_EQ(lineNumbered(imported, 9).record[question::Japanese], sjis("全角の空白で囲む。"));
    const ImportedLine& fullWidthSpace = lineNumbered(imported, 10);
    EXPECT_EQ(fullWidthSpace.record[question::English], "I like cats very much.") << "a full-width space is a space";
    EXPECT_EQ(fullWidthSpace.pieces.middle, (std::vector<std::string>{"like", "cats"}));
}

TEST(ListImport, LinesThatAreNoSentencePairsSayWhatTheyLookLike)
{
    const std::vector<std::tuple<const char*, std::string, std::string>> cases{
        {"a header row", "日本語,英語\n", "見出しの行のようです (「日本語」「英語」)"},
        {"a header row in English", "Japanese\tEnglish\n", "見出しの行のようです"},
        {"the columns swapped", "I like cats very much.\t私は猫がとても好きです。\n", "入れてください"},
        {"Japanese in both columns", "猫\t猫が好きです。\n", "英文の列 (2 列目) に英語がありません"},
        {"a quoted field over three lines", "\"猫が\n好き\nです。\",I like cats.\n", "1〜3 行目にまたがっています"},
        {"text after a closing quote", "\"猫が好きです。\" と,I like cats.\n",
         "引用符 (\") で囲んだ欄の後ろに文字があります"},
    };
    ScriptedDraws zeros = ScriptedDraws::zeros();
    for (const auto& [what, list, reason] : cases) {
        SCOPED_TRACE(what);
        const ImportedList imported = importList(list, zeros.function());
        ASSERT_EQ(imported.lines.size(), 1u);
        EXPECT_NE(imported.lines[0].refusal.find(reason), std::string::npos) << imported.lines[0].refusal;
    }
}

TEST(ListImport, AQuoteNeverClosedSpoilsItsOwnLineOnly)
{
    ScriptedDraws zeros = ScriptedDraws::zeros();
    const ImportedList imported = importList("犬が好きです。,I like dogs very much.\r\n"
                                             "\"猫が好きです。,I like cats very much.\r\n"
                                             "鳥が好きです。,I like birds very much.\r\n",
                                             zeros.function());
    ASSERT_EQ(imported.lines.size(), 3u);
    EXPECT_TRUE(imported.lines[0].accepted());
    EXPECT_EQ(imported.lines[1].line, 2);
    EXPECT_NE(imported.lines[1].refusal.find("閉じていません"), std::string::npos) << imported.lines[1].refusal;
    EXPECT_TRUE(imported.lines[2].accepted()) << imported.lines[2].refusal;
    EXPECT_EQ(imported.lines[2].record[question::English], "I like birds very much.");
}

TEST(ListImport, MiddlePiecesAreShuffledAsTheSplitterShufflesThem)
{
    // Five middle pieces: four draws modulo 6, where 5 leaves the order alone.
    ScriptedDraws draws({2, 5, 0, 1});
    // The expected order belongs to these four draws in this sequence. Drawing more or fewer
    // numbers, or using them in another order, shows up in this test.
    const ImportedList imported = importList(
        "兄と私は先週の日曜日に自転車で公園へ行きました。\tMy brother and I went to the park by bike last Sunday.\n",
        draws.function());
    ASSERT_EQ(imported.recordCount(), 1);
    const authoring::RecordFields& record = imported.lines[0].record;
    // The range ends one past Choice7, hence the + 1. Five pieces fill five choices and leave the
    // last two empty.
    const std::vector<std::string> choices(record.begin() + question::Choice1, record.begin() + question::Choice7 + 1);
    EXPECT_EQ(choices, (std::vector<std::string>{"I", "by bike", "went", "and", "to the park", "", ""}));
    EXPECT_TRUE(draws.used());
    EXPECT_EQ(record[question::SentenceStart], "My brother");
    EXPECT_EQ(record[question::SentenceEnd], " last Sunday.");
}

TEST(ListImport, BothEncodingsAndCsvQuotingGiveTheSameRecords)
{
    // A byte-order mark comes first and must not end up in the first field. Inside a quoted field
    // a doubled quote stands for one, so ""yes"" is read as "yes", and the comma before too is
    // text.
    const std::string utf8 = "\xEF\xBB\xBF\"私も猫が好きです。\",\"I like cats, too.\"\r\n"
                             "\"「はい」と彼は言った。\",\"He said \"\"yes\"\" to me.\"\r\n";
    const std::string codePage932 = sjis("\"私も猫が好きです。\",\"I like cats, too.\"\r\n"
                                         "\"「はい」と彼は言った。\",\"He said \"\"yes\"\" to me.\"\r\n");
    ScriptedDraws zeros = ScriptedDraws::zeros();
    const ImportedList fromUtf8 = importList(utf8, zeros.function());
    const ImportedList fromCp932 = importList(codePage932, zeros.function());
    EXPECT_EQ(fromUtf8.encoding, authoring::ListEncoding::Utf8);
    EXPECT_EQ(fromCp932.encoding, authoring::ListEncoding::Cp932);
    ASSERT_EQ(fromUtf8.recordCount(), 2);
    ASSERT_EQ(fromCp932.recordCount(), 2);
    // The records can be compared byte for byte, because both imports store code page 932 whatever
    // the list came in.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(fromUtf8.lines[i].record, fromCp932.lines[i].record);
    EXPECT_EQ(fromUtf8.lines[0].record[question::English], "I like cats, too.");
    EXPECT_EQ(fromUtf8.lines[1].record[question::English], "He said \"yes\" to me.");
    EXPECT_EQ(fromCp932.lines[1].record[question::Japanese], sjis("「はい」と彼は言った。"));
    EXPECT_EQ(fromCp932.lines[1].fieldsUtf8[0], "「はい」と彼は言った。") << "shown as text";
}

TEST(ListImport, AppendedRecordsFollowTheFileInFieldOrder)
{
    ScriptedDraws zeros = ScriptedDraws::zeros();
    // The middle line has too few words and is refused, so the third line of the list becomes
    // record 1, with no gap in the file.
    const ImportedList imported =
        importList("一\tI get up early.\nだめ\tNo.\n二\tShe reads a book.\n", zeros.function());
    LineList file(std::vector<std::string>{"title"});
    authoring::appendRecords(file, imported);
    // One title line and two whole records. A refused line adds nothing.
    ASSERT_EQ(file.count(), 1 + 2 * question::RecordLines);
    EXPECT_EQ(file.get(question::lineOf(0, question::English)), "I get up early.");
    EXPECT_EQ(file.get(question::lineOf(1, question::Japanese)), sjis("二"));
    EXPECT_EQ(file.get(question::lineOf(1, question::SentenceStart)), "She");
    EXPECT_EQ(file.get(question::lineOf(1, question::SentenceEnd)), " book.");
}
