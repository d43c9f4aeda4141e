// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/base64.h"

#include <gtest/gtest.h>

// Checks the encoder against known pairs, with inputs of zero to six bytes covering each padding
// case, and raw bytes whose explicit length keeps the leading zero byte.
TEST(Base64, EncodesTheStandardTestVectors)
{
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
        EXPECT_EQ(authoring::base64(bytes), text) << bytes;
}
