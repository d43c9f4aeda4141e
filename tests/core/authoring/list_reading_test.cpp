// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/list_rows.h"
#include "authoring/list_text.h"

#include "support/failure_text.h"

#include <gtest/gtest.h>

using authoring::ListEncoding;
using authoring::ListText;

namespace {

// 猫 in UTF-8 and in code page 932.
const std::string kCatUtf8 = "\xE7\x8C\xAB";
// The second byte is also the ASCII letter L, so the two bytes only make sense when read as a
// pair.
const std::string kCatCp932 = "\x94\x4C";

// Keeps only the fields of each row, so that the tests can compare rows with plain nested lists.
std::vector<std::vector<std::string>> fieldsOf(const std::vector<csv::Row>& rows)
{
    std::vector<std::vector<std::string>> fields;
    for (const csv::Row& row : rows)
        fields.push_back(row.fields);
    return fields;
}

} // namespace

TEST(ListText, TellsTheEncodingApartByContent)
{
    struct Case {
        const char* what;
        std::string bytes;
        ListEncoding encoding;
        // The text expected after reading, in the encoding named beside it.
        std::string text;
    };
    // A byte-order mark is dropped, UTF-16 comes out as UTF-8, and line ends stay as they are. One
    // bad byte does not change the choice of encoding: it stays in the text, and fieldToCp932 can
    // then refuse just the field that holds it. The UTF-16 strings need explicit lengths because
    // they contain zero bytes.
    const std::vector<Case> cases{
        {"UTF-8", kCatUtf8 + "\tCats.\n", ListEncoding::Utf8, kCatUtf8 + "\tCats.\n"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + kCatUtf8 + "\tCats.\n", ListEncoding::Utf8,
         kCatUtf8 + "\tCats.\n"},
        {"code page 932", kCatCp932 + "\tCats.\r\n", ListEncoding::Cp932, kCatCp932 + "\tCats.\r\n"},
        {"plain ASCII reads as UTF-8", "a\tb\n", ListEncoding::Utf8, "a\tb\n"},
        {"a stray byte in one line of UTF-8", kCatUtf8 + "\tA.\n" + kCatUtf8 + kCatUtf8 + "\tB\xFF.\n",
         ListEncoding::Utf8, kCatUtf8 + "\tA.\n" + kCatUtf8 + kCatUtf8 + "\tB\xFF.\n"},
        {"code page 932 with a byte that is no character", kCatCp932 + "\tA.\n" + kCatCp932 + "\tB\xA0.\n",
         ListEncoding::Cp932, kCatCp932 + "\tA.\n" + kCatCp932 + "\tB\xA0.\n"},
        {"UTF-16 little-endian with its mark", std::string("\xFF\xFE\x2B\x73\x09\x00\x41\x00", 8), ListEncoding::Utf8,
         kCatUtf8 + "\tA"},
        {"UTF-16 big-endian with its mark", std::string("\xFE\xFF\x73\x2B\x00\x09\x00\x41", 8), ListEncoding::Utf8,
         kCatUtf8 + "\tA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ListText list = authoring::readListText(c.bytes);
        EXPECT_EQ(list.encoding, c.encoding);
        EXPECT_EQ(list.text, c.text);
    }
}

TEST(ListText, RefusesWhatIsNoListWithAReason)
{
    // A list of nothing but white space, or only a byte-order mark, counts as empty. The last case
    // is the first half of a surrogate pair with nothing after it, which is no valid UTF-16.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "空です"},
        {" \r\n\t\n", "空です"},
        {"\xEF\xBB\xBF", "空です"},
        {std::string("PK\x03\x04\x14\x00", 6), "ブック"},
        {std::string("abc\0def", 7), "テキストファイルではありません"},
        {std::string("\xFF\xFE\x00\xD8", 4), "UTF-16"},
    };
    for (const auto& [bytes, reason] : cases) {
        // The capture gives the structured binding a new name, as C++17 does not let a lambda
        // capture the binding itself.
        const std::string refusal = failureOf([&list = bytes] { authoring::readListText(list); });
        EXPECT_NE(refusal.find(reason), std::string::npos) << "refusal: " << refusal;
    }
}

TEST(ListText, FieldsBecomeCodePage932OrSayWhyNot)
{
    EXPECT_EQ(authoring::fieldToCp932(kCatUtf8, ListEncoding::Utf8), kCatCp932);
    // A field that is already in code page 932 comes back unchanged.
    EXPECT_EQ(authoring::fieldToCp932(kCatCp932, ListEncoding::Cp932), kCatCp932);

    // The reasons name the character or byte at fault, by its code point where it could be
    // decoded. 0x81 is the first byte of a pair in code page 932, and here its second byte is
    // absent.
    const std::vector<std::tuple<std::string, ListEncoding, std::string>> refusals{
        {"caf\xC3\xA9", ListEncoding::Utf8, "文字 「\xC3\xA9」(U+00E9) はコードページ 932 (Shift-JIS) にありません"},
        {"\xF0\x9F\x98\x80!", ListEncoding::Utf8, "(U+1F600)"},
        {"a\xFF", ListEncoding::Utf8, "UTF-8 として読めない"},
        {"a\x81", ListEncoding::Cp932, "読めないバイト"},
        {"two\nlines", ListEncoding::Utf8, "改行"},
        {"bell\x07", ListEncoding::Utf8, "制御文字 (0x07)"},
    };
    for (const auto& [field, encoding, reason] : refusals) {
        const std::string refusal =
            failureOf([&, &field = field, encoding = encoding] { authoring::fieldToCp932(field, encoding); });
        EXPECT_NE(refusal.find(reason), std::string::npos) << "refusal: " << refusal;
    }
}

TEST(ListRows, ATabAnywhereMakesTheListTabSeparated)
{
    using Rows = std::vector<std::vector<std::string>>;
    // The second line has no tab of its own, yet its comma does not split it: the separator is
    // chosen once for the whole list.
    EXPECT_EQ(fieldsOf(authoring::splitRows("\"Yes, I do.\"\t\"はい。\"\nNo, I don't.\n")),
              (Rows{{"Yes, I do.", "はい。"}, {"No, I don't."}}))
        << "a comma is text where a tab separates";
    // The same second line now splits at its comma, and the space after the comma stays in the
    // field.
    EXPECT_EQ(fieldsOf(authoring::splitRows("\"Yes, I do.\",\"はい。\"\nNo, I don't.\n")),
              (Rows{{"Yes, I do.", "はい。"}, {"No", " I don't."}}))
        << "without a tab, the list is CSV";
}
