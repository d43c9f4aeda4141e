// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/cp932.h"
#include "data/program_error.h"

#include <gtest/gtest.h>

using cp932::ByteKind;

// A byte's kind depends on the bytes before it. Here index 2 has the value of "|" but is a trail
// byte, so it is no mark, while index 3 is a real one. Code that splits at "|" by value alone
// would cut the character in two.
TEST(ByteKinds, ByteAfterLeadIsTrailWhateverItsValue)
{
    // "ポ" is 83 7C: its second byte is the value of "|".
    const std::string text = "a\x83\x7C|\x81";
    const auto kinds = cp932::byteKinds(text);
    const std::vector<ByteKind> expected{ByteKind::Single, ByteKind::Lead, ByteKind::Trail, ByteKind::Single,
                                         ByteKind::Single};
    EXPECT_EQ(kinds, expected) << "an unpaired lead byte at the end stays single";
    EXPECT_FALSE(cp932::isSingleByteMark(kinds, text, 2, '|'));
    EXPECT_TRUE(cp932::isSingleByteMark(kinds, text, 3, '|'));
}

TEST(UpperAscii, OnlyLettersAtoZ)
{
    struct Case {
        char in;
        char out;
    };
    // The last two rows are bytes outside ASCII, which must pass unchanged. The cast to unsigned
    // char keeps them from showing as negative numbers in a failure.
    for (const Case c : {Case{'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'1', '1'}, {'\x83', '\x83'}, {'\xB1', '\xB1'}})
        EXPECT_EQ(cp932::upperAscii(c.in), c.out) << int(static_cast<unsigned char>(c.in));
}

TEST(Cp932Conversion, RoundTripsJapaneseAndBackslash)
{
    const std::string utf8 = "正答数／出題数 ○ \\ ~ ｱ";
    const std::string bytes = cp932::fromUtf8(utf8);
    // Three double-byte characters make up these six bytes.
    EXPECT_EQ(bytes.substr(0, 6), "\x90\xB3\x93\x9A\x90\x94");
    EXPECT_NE(bytes.find("\x81\x5E"), std::string::npos) << "full-width solidus";
    EXPECT_NE(bytes.find("\x81\x9B"), std::string::npos) << "white circle";
    EXPECT_NE(bytes.find('\\'), std::string::npos) << "0x5C stays a backslash";
    EXPECT_EQ(cp932::toUtf8(bytes), utf8);
}

TEST(Cp932Conversion, UndecodableBytesShowAsReplacementCharacter)
{
    // The literals are split because a hexadecimal escape takes in each hex digit that follows:
    // "\xFFb" would be read as one escape.
    EXPECT_EQ(cp932::toUtf8("a\xFF"
                            "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(cp932::toUtf8("a\x83"), "a\xEF\xBF\xBD") << "a lead byte cut off at the end";
}

// The error must let an author find the character, so it shows both the character and its code
// point. Bytes that form no character cannot be named that way, so there the message gives the
// first byte's value.
TEST(Cp932Conversion, RefusesCharacterItCannotHoldAndNamesIt)
{
    try {
        cp932::fromUtf8("caf\xC3\xA9 ok");
        FAIL() << "é cannot be held";
    } catch (const ToolkitError& error) {
        EXPECT_NE(std::string(error.what()).find("\xC3\xA9"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("U+00E9"), std::string::npos) << error.what();
    }
    try {
        // 0xE3 opens a three-byte character, but "z" stands where its third byte should be.
        cp932::fromUtf8("a\xE3\x81z");
        FAIL() << "a character cut short is no character";
    } catch (const ToolkitError& error) {
        EXPECT_NE(std::string(error.what()).find("UTF-8 として読めないバイト (0xE3)"), std::string::npos)
            << error.what();
    }
}

TEST(Cp932Conversion, ReplacingStandsOneByteForEachCharacterItCannotHold)
{
    // Replacement goes by character, not by byte: the two bytes of "é" and the four of the emoji
    // each become one "_".
    EXPECT_EQ(cp932::fromUtf8Replacing("caf\xC3\xA9 \xF0\x9F\x98\x80.ogg", '_'), "caf_ _.ogg");
    // Where no character can be read, each stray byte is replaced by itself, giving two marks, and
    // the "z" is kept.
    EXPECT_EQ(cp932::fromUtf8Replacing("a\xE3\x81z", '_'), "a__z") << "a byte of no character, and the next";
}

// Plain ASCII and empty text give false, since they read the same in both encodings and prove
// nothing. One broken character is enough to refuse a text that is otherwise valid UTF-8.
TEST(LooksLikeUtf8, OnlyValidUtf8BeyondAscii)
{
    struct Case {
        std::string text;
        bool utf8;
    };
    const Case cases[] = {
        {"彼は少年です。", true},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", true},
        {"plain ASCII", false},
        {"", false},
        {cp932::fromUtf8("彼は少年です。"), false},
        {"caf\xC3\xA9 \xE5\xBD", false}, // one character cut short (data/utf8_text.h has the rule)
        {std::string("\0caf\xC3\xA9", 6), true}, // a NUL is a character of a file
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp932::looksLikeUtf8(c.text), c.utf8) << cp932::toUtf8(c.text);
}
