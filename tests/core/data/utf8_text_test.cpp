// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule of well-formed UTF-8, and the NUL byte as each caller chooses.
#include "data/utf8_text.h"

#include <gtest/gtest.h>

namespace {

using utf8::Nul;

// Checks that the validity test, the replacement of bad bytes, the sequence length and the code
// point conversions all follow the same rule of UTF-8. Handmade edge cases come first, then the
// NUL byte, then a walk through a mixed string, and last every code point there is. This constant
// is the replacement character U+FFFD, spelled out as its three bytes.
const std::string Fffd = "\xEF\xBF\xBD";

TEST(Utf8Text, OneRuleForWellFormedText)
{
    struct Case {
        const char* what;
        std::string text;
        bool valid; // NUL allowed or not alike
        std::string replaced;
    };
    // Each bad byte gets a replacement of its own, not each broken sequence: the three bytes of a
    // surrogate become three marks. A byte that is valid by itself is kept even inside a broken
    // sequence, so the 0x4C in the code page 932 text comes out as "L".
    const Case cases[] = {
        {"empty", "", true, ""},
        {"ASCII", "plain", true, "plain"},
        {"two, three and four bytes", "caf\xC3\xA9 彼 \xF0\x9F\x98\x80", true, "caf\xC3\xA9 彼 \xF0\x9F\x98\x80"},
        {"the lowest and highest of each length",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true,
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"an overlong slash", "\xC0\xAF", false, Fffd + Fffd},
        {"an overlong three-byte form", "\xE0\x9F\xBF", false, Fffd + Fffd + Fffd},
        {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", false, Fffd + Fffd + Fffd + Fffd},
        {"a surrogate", "\xED\xA0\x80", false, Fffd + Fffd + Fffd},
        {"the last character before the surrogates", "\xED\x9F\xBF", true, "\xED\x9F\xBF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, Fffd + Fffd + Fffd + Fffd},
        {"a lead byte that never starts a character", "a\xF5\x80\x80\x80", false, "a" + Fffd + Fffd + Fffd + Fffd},
        {"a continuation byte alone", "a\x80z", false, "a" + Fffd + "z"},
        {"cut short at the end", "a\xE5\xBD", false, "a" + Fffd + Fffd},
        {"cut short by ASCII, which is kept", "\xE5\xBDz", false, Fffd + Fffd + "z"},
        {"a bad third byte", "\xE5\xBD\xC0", false, Fffd + Fffd + Fffd},
        {"code page 932 Japanese", "\x94\x4C\x82\xAA", false, Fffd + "L" + Fffd + Fffd},
    };
    for (const Case& c : cases) {
        // None of the texts contains a NUL, so both settings must give the same result.
        for (const Nul nul : {Nul::Allowed, Nul::Invalid}) {
            SCOPED_TRACE(std::string(c.what) + (nul == Nul::Allowed ? ", NUL allowed" : ", NUL invalid"));
            EXPECT_EQ(utf8::isValid(c.text, nul), c.valid);
            EXPECT_EQ(utf8::withInvalidReplaced(c.text, nul), c.replaced);
        }
    }
}

TEST(Utf8Text, TheNulByteIsTheCallersChoice)
{
    // The length is given because a string built from the bare literal would stop at the NUL.
    const std::string withNul("a\0b", 3);
    EXPECT_TRUE(utf8::isValid(withNul, Nul::Allowed));
    EXPECT_FALSE(utf8::isValid(withNul, Nul::Invalid));
    EXPECT_EQ(utf8::sequenceLength(withNul, 1, Nul::Allowed), 1u);
    EXPECT_EQ(utf8::sequenceLength(withNul, 1, Nul::Invalid), 0u);
    EXPECT_EQ(utf8::withInvalidReplaced(withNul, Nul::Allowed), withNul);
    EXPECT_EQ(utf8::withInvalidReplaced(withNul, Nul::Invalid), "a" + Fffd + "b");
}

TEST(Utf8Text, SequenceLengthAtEachCharacter)
{
    const std::string text = "a\xC3\xA9彼\xF0\x9F\x98\x80\x80";
    std::vector<size_t> lengths;
    // The step reads lengths.back() after the body has pushed a value, so it is never called on an
    // empty vector. A length of 0 marks an invalid byte and still advances by 1, or the loop would
    // never end. The positions are 0, 1, 3, 6 and 10.
    for (size_t at = 0; at < text.size(); at += std::max<size_t>(lengths.back(), 1))
        lengths.push_back(utf8::sequenceLength(text, at, Nul::Allowed));
    EXPECT_EQ(lengths, (std::vector<size_t>{1, 2, 3, 4, 0}));
}

TEST(Utf8Text, CodePointsAndTheirBytesMatchEachOther)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates have no UTF-8 form and are skipped.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string bytes;
        utf8::append(c, bytes);
        const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // ASSERT stops at the first mismatch; EXPECT could report more than a million.
        ASSERT_EQ(bytes.size(), length) << std::hex << static_cast<unsigned long>(c);
        ASSERT_EQ(utf8::sequenceLength(bytes, 0, Nul::Allowed), length) << std::hex << static_cast<unsigned long>(c);
        ASSERT_EQ(utf8::codePoint(bytes), c);
    }
    // The number is padded to at least four hex digits, and longer ones are kept whole.
    EXPECT_EQ(utf8::named("\xC3\xA9"), "「\xC3\xA9」(U+00E9)");
    EXPECT_EQ(utf8::named("\xF0\x9F\x98\x80"), "「\xF0\x9F\x98\x80」(U+1F600)");
}

} // namespace
