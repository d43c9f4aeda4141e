// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly build's converter: the browser's own Shift-JIS decoder
// (the WHATWG one, which is Windows-31J) gives the double-byte characters,
// read once, into the table that both directions use.
#include "cp932_conversion.h"
#include "cp932_table.h"

#include <emscripten.h>

#include <vector>

namespace {

constexpr int PairCount = 0xFD * 0x100;

// Writes into table[lead * 256 + trail] the character the host decodes from
// every lead byte 0x81-0xFC and trail byte 0x40-0xFC, or 0 where it decodes
// none. The pairs are decoded in one call, each followed by a line feed,
// which is never a trail byte: an undecodable pair gives more or other than
// one character before its line feed.
// clang-format off
EM_JS(void, plivor_host_decode_cp932_pairs, (unsigned* table), {
    const pairs = [];
    for (let lead = 0x81; lead <= 0xFC; ++lead)
        for (let trail = 0x40; trail <= 0xFC; ++trail)
            pairs.push(lead, trail, 0x0A);
    const parts = new TextDecoder("shift_jis").decode(new Uint8Array(pairs)).split("\n");
    let index = 0;
    for (let lead = 0x81; lead <= 0xFC; ++lead)
        for (let trail = 0x40; trail <= 0xFC; ++trail) {
            const part = parts[index++];
            const code = part.length === 1 ? part.codePointAt(0) : 0;
            HEAPU32[(table >> 2) + lead * 256 + trail] = code === 0xFFFD ? 0 : code;
        }
});
// clang-format on

const Cp932Table& table()
{
    static const Cp932Table built([] {
        std::vector<unsigned> decoded(PairCount, 0);
        plivor_host_decode_cp932_pairs(decoded.data());
        return Cp932Table([&decoded](unsigned char lead, unsigned char trail) {
            return static_cast<char32_t>(decoded[static_cast<size_t>(lead) * 256 + trail]);
        });
    }());
    return built;
}

} // namespace

namespace cp932::conversion {

size_t toUtf8(std::string_view input, std::string& out)
{
    return table().toUtf8(input, out);
}

size_t fromUtf8(std::string_view input, std::string& out)
{
    return table().fromUtf8(input, out);
}

} // namespace cp932::conversion
