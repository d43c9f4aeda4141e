// SPDX-License-Identifier: GPL-3.0-or-later
#include "base64.h"

namespace base64 {

namespace {

// Turns bytes into base64 text and back. encoded takes the input three bytes at a time and writes
// four characters for each group; decoded goes digit by digit through valueOf and gathers six bits
// at a time until a byte is full. Digits and valueOf hold the same alphabet, one as a table and
// one as ranges, so a change to one needs the same change in the other.
constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char digit)
{
    if (digit >= 'A' && digit <= 'Z')
        return digit - 'A';
    if (digit >= 'a' && digit <= 'z')
        return digit - 'a' + 26;
    if (digit >= '0' && digit <= '9')
        return digit - '0' + 52;
    if (digit == '+')
        return 62;
    if (digit == '/')
        return 63;
    return -1;
}

} // namespace

std::string encoded(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t left = bytes.size() - at;
        // Bytes past the end read as zero, so the unused bits of the last digit are zero, as
        // decoded demands.
        const auto byte = [&](size_t i) { return i < left ? static_cast<unsigned char>(bytes[at + i]) : 0u; };
        const unsigned group = (byte(0) << 16) | (byte(1) << 8) | byte(2);
        out += Digits[(group >> 18) & 63];
        out += Digits[(group >> 12) & 63];
        out += left > 1 ? Digits[(group >> 6) & 63] : '=';
        out += left > 2 ? Digits[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> decoded(std::string_view text)
{
    // Padding comes off only at a full length: "TQ=" keeps its "=", which valueOf then refuses.
    if (text.size() % 4 == 0 && text.ends_with("=="))
        text.remove_suffix(2);
    else if (text.size() % 4 == 0 && text.ends_with("="))
        text.remove_suffix(1);
    // One digit alone cannot end a group: it holds six bits of no byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int held = 0;
    for (const char digit : text) {
        const int value = valueOf(digit);
        if (value < 0)
            return std::nullopt;
        // At most six bits wait here before a digit is added, so the mask drops only bits already
        // written. For "TQ", 19 and 16 give 1232 with 12 bits held; shifted right by 4 that is 77,
        // "M", and the four bits left are zero.
        bits = (bits << 6 | static_cast<unsigned>(value)) & 0xFFFFFF;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    // The bits left over after the last byte are zero in base64 that a coder wrote.
    if (held > 0 && (bits & ((1u << held) - 1)) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace base64
