// SPDX-License-Identifier: GPL-3.0-or-later
// The table the browser converts with, built here from glibc's decoder, must
// convert every code as glibc's iconv does: then the browser, whose decoder
// gives the same double-byte characters, writes and reads the same bytes.
#include "data/cp932_conversion.h"
#include "data/cp932_table.h"

#include <gtest/gtest.h>

namespace {

char32_t decodedByIconv(unsigned char lead, unsigned char trail)
{
    const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
    std::string utf8;
    if (cp932::conversion::toUtf8(std::string_view(pair, 2), utf8) != 2)
        return 0;
    // A double-byte character is one of two or three UTF-8 bytes.
    char32_t c = static_cast<unsigned char>(utf8[0]) & (utf8.size() == 2 ? 0x1F : 0x0F);
    for (size_t i = 1; i < utf8.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return c;
}

const Cp932Table& table()
{
    static const Cp932Table built(decodedByIconv);
    return built;
}

struct Conversion {
    size_t taken = 0;
    std::string out;
    bool operator==(const Conversion&) const = default;
};

template <typename Convert>
Conversion run(Convert convert, std::string_view input)
{
    Conversion result;
    result.taken = convert(input, result.out);
    return result;
}

std::string utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
        out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    else if (c < 0x10000)
        out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    else
        out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    return out;
}

} // namespace

TEST(Cp932Table, DecodesEveryByteAndPairAsIconvDoes)
{
    const auto byTable = [](std::string_view in, std::string& out) { return table().toUtf8(in, out); };
    int differences = 0;
    for (unsigned first = 0; first <= 0xFF; ++first) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            const std::string input{static_cast<char>(first), static_cast<char>(second)};
            const Conversion expected = run(cp932::conversion::toUtf8, input);
            if (run(byTable, input) != expected && ++differences < 10)
                ADD_FAILURE() << std::hex << first << " " << second;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(Cp932Table, EncodesEveryCharacterAsIconvDoes)
{
    const auto byTable = [](std::string_view in, std::string& out) { return table().fromUtf8(in, out); };
    int differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; c = c < 0xFFFF ? c + 1 : c + 0x1001) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string input = utf8Of(c) + "a";
        if (run(byTable, input) != run(cp932::conversion::fromUtf8, input) && ++differences < 10)
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c);
    }
    EXPECT_EQ(differences, 0);
    for (const std::string broken : {"\xC3", "\xE6\x97", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_EQ(run(byTable, "a" + broken).taken, 1u) << "stops at what is no UTF-8";
}
