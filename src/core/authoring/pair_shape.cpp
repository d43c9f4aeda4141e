// SPDX-License-Identifier: GPL-3.0-or-later
#include "pair_shape.h"

#include "data/cp932.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace authoring {
namespace {

// The headings a teacher gives the two columns, in UTF-8 and lower case.
constexpr std::array<std::string_view, 9> kJapaneseHeadings{"日本語",   "和文", "日本文", "和訳",    "問題",
                                                            "japanese", "jp",   "ja",     "question"};
// Compared as whole fields, so "english" is a heading while a sentence such as "English is fun."
// is not.
constexpr std::array<std::string_view, 8> kEnglishHeadings{"英語",    "英文", "答え", "解答",
                                                           "english", "en",   "eng",  "answer"};

// Changes A to Z and leaves the other bytes alone, so the multi-byte characters of UTF-8 text pass
// through whole.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

template <size_t N>
bool isHeading(const std::string& field, const std::array<std::string_view, N>& headings)
{
    // The conversion comes before the lowering because the second byte of a code page 932
    // character can have the value of an ASCII capital, and lowering it there would turn it into
    // another character.
    const std::string text = lowered(cp932::toUtf8(field));
    return std::find(headings.begin(), headings.end(), text) != headings.end();
}

// ASCII letters that stand as characters, not as the second byte of a
// double-byte one, and whether any double-byte character is there.
struct Letters {
    size_t ascii = 0;
    bool doubleByte = false;
};

Letters lettersOf(const std::string& bytes)
{
    const std::vector<cp932::ByteKind> kinds = cp932::byteKinds(bytes);
    Letters letters;
    // kinds runs parallel to bytes. The second byte of a double-byte character matches neither
    // branch, so it is not counted even when its value is that of a letter.
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (kinds[i] == cp932::ByteKind::Lead)
            letters.doubleByte = true;
        else if (kinds[i] == cp932::ByteKind::Single && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            ++letters.ascii;
    }
    return letters;
}

} // namespace

std::string whyNoSentencePair(const std::string& japanese, const std::string& english)
{
    // One heading in its own column is enough, whatever the other field holds.
    if (isHeading(japanese, kJapaneseHeadings) || isHeading(english, kEnglishHeadings))
        return "見出しの行のようです (「" + cp932::toUtf8(japanese) + "」「" + cp932::toUtf8(english)
               + "」)。和文と英文の組ではないので問題にしません";
    const Letters inEnglish = lettersOf(english);
    // One ASCII letter lets the line through, even with Japanese around it; the Japanese column is
    // then not examined for letters.
    if (inEnglish.ascii > 0)
        return "";
    const Letters inJapanese = lettersOf(japanese);
    // Letters alone are not enough to call the columns swapped: a Japanese sentence with "Tom" in
    // it has double-byte characters too and gets the general reason below.
    if (inJapanese.ascii > 0 && !inJapanese.doubleByte)
        return "和文の列に英語、英文の列に日本語があるようです。1 列目に和文、2 列目に英文を入れてください";
    return "英文の列 (2 列目) に英語がありません";
}

} // namespace authoring
