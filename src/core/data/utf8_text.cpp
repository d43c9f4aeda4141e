// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8_text.h"

#include <cstdio>

namespace utf8 {
namespace {

// Walks UTF-8 one character at a time. sequenceLength judges the bytes at a position, and isValid
// and withInvalidReplaced step through a text by its answer. codePoint and append convert between
// bytes and numbers without checking, so their input must already be well-formed.
const std::string_view Replacement = "\xEF\xBF\xBD";

} // namespace

size_t sequenceLength(std::string_view text, size_t at, Nul nul)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // Read before any length check, so at must lie inside the text.
    const unsigned char lead = byte(0);
    if (lead == 0)
        return nul == Nul::Allowed ? 1 : 0;
    if (lead < 0x80)
        return 1;
    // The second byte's range rules out overlong forms, surrogates and code
    // points past U+10FFFF; every later byte only continues.
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the lowest code point that needs three bytes; ED 9F BF is U+D7FF,
        // the last before the surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first, so a text cut off inside a character gives 0 and byte(1) is not
    // read past its end.
    if (text.size() - at < length || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

bool isValid(std::string_view text, Nul nul)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = sequenceLength(text, at, nul);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string withInvalidReplaced(std::string_view text, Nul nul)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = sequenceLength(text, at, nul)) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            out.append(Replacement);
            // Moves one byte, not a whole sequence, so a good character after a broken one
            // survives: E3 81 41 becomes two replacements and "A".
            ++at;
        }
    }
    return out;
}

char32_t codePoint(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    const size_t length = character.size();
    if (length == 1)
        return lead;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = U+00E9.
    char32_t c = lead & (0x7Fu >> length);
    for (size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(character[i]) & 0x3Fu);
    return c;
}

void append(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string named(std::string_view character)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04lX", static_cast<unsigned long>(codePoint(character)));
    return "「" + std::string(character) + "」(" + hex + ")";
}

} // namespace utf8
