// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Code page 932 converted by table, where no iconv can (the browser): the
// double-byte characters come from a decoder of the host's, the rest are
// fixed here. Encoding follows glibc's CP932: a character with several codes
// takes the JIS X 0208 one, then NEC's row 13, then the IBM extensions, then
// NEC's copy of them; a few characters that decode from no code are still
// written, as glibc writes them (the yen sign as 0x5C, U+2212 as the
// full-width minus, ...).
class Cp932Table {
public:
    // The character a lead and a trail byte stand for, or 0 for none.
    using DoubleByteDecoder = std::function<char32_t(unsigned char lead, unsigned char trail)>;
    explicit Cp932Table(const DoubleByteDecoder& decode);

    // As cp932::conversion: appends what it converts and returns how many
    // bytes of the input it took before a sequence it cannot convert.
    size_t toUtf8(std::string_view bytes, std::string& out) const;
    size_t fromUtf8(std::string_view utf8, std::string& out) const;

private:
    std::vector<char32_t> doubleBytes_;
    std::unordered_map<char32_t, uint16_t> codes_;
};
