// SPDX-License-Identifier: GPL-3.0-or-later
// Base64 as Moodle's files carry voices and the learners' page sends texts.
#include "data/base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, EncodesTheStandardTestVectors)
{
    // The last row reaches both symbols of the alphabet: the bytes 00 FF FE split into the six-bit
    // values 0, 15, 63 and 62, which are "A", "P", "/" and "+". Its explicit length keeps the
    // leading NUL, at which a plain literal would end.
    const std::vector<std::pair<std::string, std::string>> vectors{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : vectors)
        EXPECT_EQ(base64::encoded(bytes), text) << bytes;
}

TEST(Base64, DecodesPaddingInFullOrLeftOffAndRefusesAnythingElse)
{
    // Padding must be complete or absent, so "Zg" passes and "Zg=" does not. Bits left over must
    // be zero: in "Zh==" the "h" is 33, binary 100001, and its last four bits belong to no byte,
    // hence the refusal.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Zg", "f"},
        {"Zm8", "fo"},
        {"Zm9vYg", "foob"},
        {"+/+/", std::string("\xFB\xFF\xBF", 3)},
        {"Zg=", std::nullopt},
        {"Zg===", std::nullopt},
        {"Zm8=Zm8=", std::nullopt},
        {"=", std::nullopt},
        {"====", std::nullopt},
        {"Z", std::nullopt},
        {"Zm9vY", std::nullopt},
        {"Zh==", std::nullopt},
        {"Zm9=", std::nullopt},
        {"-_-_", std::nullopt},
        {"Zm9v YmFy", std::nullopt},
        {"Zm9v\nYmFy", std::nullopt},
        {std::string("Zm9v\0", 5), std::nullopt},
        {"not base64!", std::nullopt},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(base64::decoded(text), bytes) << '"' << text << '"';
}

TEST(Base64, EveryByteComesBack)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    // Steps of 85 give the lengths 0, 85, 170 and 255, which leave 0, 1, 2 and 0 when divided by
    // 3, so each form of padding occurs.
    for (size_t length = 0; length <= bytes.size(); length += 85) {
        const std::string part = bytes.substr(bytes.size() - length);
        const std::string text = base64::encoded(part);
        EXPECT_EQ(base64::decoded(text), part) << text;
        // Without a "=" find gives npos, and substr then keeps the whole text.
        EXPECT_EQ(base64::decoded(text.substr(0, text.find('='))), part) << "without its padding: " << text;
    }
}

} // namespace
