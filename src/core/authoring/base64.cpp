// SPDX-License-Identifier: GPL-3.0-or-later
#include "base64.h"

namespace authoring {

// Encodes bytes as text, packing each three into a 24-bit group that is written as four 6-bit
// digits.
std::string base64(std::string_view bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t left = bytes.size() - at;
        // Bytes past the end count as zero; unsigned char keeps those above 127 from turning
        // negative.
        const auto byte = [&](size_t i) { return i < left ? static_cast<unsigned char>(bytes[at + i]) : 0u; };
        const unsigned group = (byte(0) << 16) | (byte(1) << 8) | byte(2);
        out += digits[(group >> 18) & 63];
        out += digits[(group >> 12) & 63];
        out += left > 1 ? digits[(group >> 6) & 63] : '=';
        out += left > 2 ? digits[group & 63] : '=';
    }
    return out;
}

} // namespace authoring
