// SPDX-License-Identifier: GPL-3.0-or-later
// The table the browser converts with, built here from glibc's decoder, must
// convert every code as glibc's iconv does: then the browser, whose decoder
// gives the same double-byte characters, writes and reads the same bytes.
#include "data/cp932_conversion.h"
#include "data/cp932_table.h"
#include "data/utf8_text.h"

#include <gtest/gtest.h>

namespace {

// Gives the table's constructor the character for one byte pair, or 0 when the pair does not
// convert as a whole. The count of bytes taken must be 2: a smaller count means the pair is not
// one double-byte character.
char32_t decodedByIconv(unsigned char lead, unsigned char trail)
{
    const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
    std::string decoded;
    if (cp932::conversion::toUtf8(std::string_view(pair, 2), decoded) != 2)
        return 0;
    return utf8::codePoint(decoded);
}

// Built on first use and then shared, so the tests do not ask the decoder for the pairs again on
// each call.
const Cp932Table& table()
{
    static const Cp932Table built(decodedByIconv);
    return built;
}

// Holds the count of bytes taken next to the output, so that two converters are equal only if they
// also stop at the same place.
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
    utf8::append(c, out);
    return out;
}

} // namespace

TEST(Cp932Table, DecodesEveryByteAndPairAsIconvDoes)
{
    // The lambda gives the member function the shape that run expects: input first, output by
    // reference.
    const auto byTable = [](std::string_view in, std::string& out) { return table().toUtf8(in, out); };
    int differences = 0;
    for (unsigned first = 0; first <= 0xFF; ++first) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            const std::string input{static_cast<char>(first), static_cast<char>(second)};
            const Conversion expected = run(cp932::conversion::toUtf8, input);
            // The counter goes up for each difference, but only the first nine are printed; the
            // final check still sees the full count.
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
    // Tries each code up to U+FFFF, then moves on in steps of 0x1001, which keeps the run short
    // while the low digits still vary.
    for (char32_t c = 0; c <= 0x10FFFF; c = c < 0xFFFF ? c + 1 : c + 0x1001) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        // The "a" behind the character shows whether a converter goes on after it or stops before
        // it.
        const std::string input = utf8Of(c) + "a";
        if (run(byTable, input) != run(cp932::conversion::fromUtf8, input) && ++differences < 10)
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c);
    }
    EXPECT_EQ(differences, 0);
    for (const std::string broken : {"\xC3", "\xE6\x97", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_EQ(run(byTable, "a" + broken).taken, 1u) << "stops at what is no UTF-8";
}
