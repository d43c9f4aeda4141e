// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp932_table.h"

#include "cp932.h"
#include "utf8_text.h"

#include <array>
#include <utility>

namespace {

// Converts between code page 932 and UTF-8 from tables filled once. The constructor asks the given
// decoder for each pair of lead and trail byte, then fills doubleBytes_ for toUtf8 and codes_ for
// fromUtf8; after that both are only read. Either direction stops at the first sequence without an
// entry and returns its position, which leaves the caller to decide what stands for it.
constexpr unsigned FirstTrail = 0x40;
constexpr unsigned LastTrail = 0xFC;
constexpr unsigned TrailCount = LastTrail - FirstTrail + 1;

bool isTrail(unsigned char byte)
{
    return byte >= FirstTrail && byte <= LastTrail;
}

// Closes the gap between the two lead ranges: 0x81 to 0x9F give 0 to 30, and 0xE0 to 0xFC give 31
// to 59. The byte must be a lead byte, or the index falls outside the table or on another lead's
// row.
size_t leadIndex(unsigned char lead)
{
    return lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + (0x9Fu - 0x81u + 1);
}

constexpr size_t LeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

// Which of several codes of one character is written: the lower rank wins.
int rankOfLead(unsigned lead)
{
    if (lead == 0x87)
        return 1; // NEC's row 13
    if (lead >= 0xFA)
        return 2; // the IBM extensions
    if (lead == 0xED || lead == 0xEE)
        return 3; // NEC's copy of the IBM extensions
    return 0;
}

// Written although no code decodes to them.
constexpr std::array<std::pair<char32_t, uint16_t>, 9> OneWayCodes{{
    {0x00A2, 0x8191}, // cent sign
    {0x00A3, 0x8192}, // pound sign
    {0x00A5, 0x005C}, // yen sign
    {0x00AC, 0x81CA}, // not sign
    {0x2014, 0x815C}, // em dash
    {0x2016, 0x8161}, // double vertical line
    {0x203E, 0x007E}, // overline
    {0x2212, 0x817C}, // minus sign
    {0x301C, 0x8160}, // wave dash
}};

// Half-width katakana lie in one run: 0xA1 gives U+FF61 and 0xDF gives U+FF9F. A result of 0 means
// no character, except for byte 0 itself, which callers must tell apart.
char32_t singleByte(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xA1 && byte <= 0xDF)
        return 0xFF61 + (byte - 0xA1u);
    return 0;
}

} // namespace

Cp932Table::Cp932Table(const DoubleByteDecoder& decode) : doubleBytes_(LeadCount * TrailCount, 0)
{
    std::unordered_map<char32_t, int> rankOfCode;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!cp932::isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (unsigned trail = FirstTrail; trail <= LastTrail; ++trail) {
            const char32_t c = decode(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            if (c == 0 || c == 0xFFFD)
                continue;
            // For 0x82 0xA0 the index is 1 * 189 + 96 = 285; toUtf8 must compute it the same way.
            doubleBytes_[leadIndex(static_cast<unsigned char>(lead)) * TrailCount + (trail - FirstTrail)] = c;
            const int rank = rankOfLead(lead);
            const auto known = rankOfCode.find(c);
            // Within one rank the first code found stays, which is the lowest, since leads and
            // trails are tried in rising order.
            if (known == rankOfCode.end() || rank < known->second) {
                rankOfCode[c] = rank;
                codes_[c] = static_cast<uint16_t>(lead << 8 | trail);
            }
        }
    }
    // Comes after the pairs and overwrites, so a character that has a single-byte code is written
    // with it. Byte 0 is let through although its character is 0.
    for (unsigned byte = 0; byte <= 0xFF; ++byte)
        if (const char32_t c = singleByte(static_cast<unsigned char>(byte)); c || byte == 0)
            codes_[c] = static_cast<uint16_t>(byte);
    // emplace leaves an existing entry alone, so a code that decodes to the character goes before
    // the one-way code.
    for (const auto& [c, code] : OneWayCodes)
        codes_.emplace(c, code);
}

size_t Cp932Table::toUtf8(std::string_view bytes, std::string& out) const
{
    size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        char32_t c = 0;
        size_t length = 1;
        if (cp932::isLeadByte(lead)) {
            // A lead byte at the very end is left untaken, as is one followed by a byte that
            // cannot be a trail.
            if (at + 1 >= bytes.size() || !isTrail(static_cast<unsigned char>(bytes[at + 1])))
                return at;
            c = doubleBytes_[leadIndex(lead) * TrailCount + (static_cast<unsigned char>(bytes[at + 1]) - FirstTrail)];
            length = 2;
        } else {
            c = singleByte(lead);
        }
        if (c == 0 && !(length == 1 && lead == 0))
            return at;
        utf8::append(c, out);
        at += length;
    }
    return at;
}

size_t Cp932Table::fromUtf8(std::string_view text, std::string& out) const
{
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = utf8::sequenceLength(text, at, utf8::Nul::Allowed);
        // A length of 0 marks malformed UTF-8, which is treated like a character without a code
        // and never reaches codePoint.
        const auto code = length ? codes_.find(utf8::codePoint(text.substr(at, length))) : codes_.end();
        if (code == codes_.end())
            return at;
        // Codes up to 0xFF are single bytes; a zero high byte must not be written for them.
        if (code->second > 0xFF)
            out += static_cast<char>(code->second >> 8);
        out += static_cast<char>(code->second & 0xFF);
        at += length;
    }
    return at;
}
