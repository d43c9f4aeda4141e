// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Well-formed UTF-8, by one rule for every part of the program: a character
// is one to four bytes, never an overlong form, a surrogate or a code point
// past U+10FFFF. Whether a NUL byte is a character is the caller's to say,
// by name: a file's text may hold one, the class's server keeps none.
namespace utf8 {

enum class Nul { Allowed, Invalid };

// The length of the well-formed character that starts at text[at] (1 to 4),
// or 0 when the bytes there start none.
size_t sequenceLength(std::string_view text, size_t at, Nul nul);

bool isValid(std::string_view text, Nul nul);

// The text with each byte that starts no well-formed character replaced by
// U+FFFD, one for each such byte.
std::string withInvalidReplaced(std::string_view text, Nul nul);

// The code point of one well-formed character (as sequenceLength measures it).
char32_t codePoint(std::string_view character);

// Appends the code point (up to U+10FFFF, no surrogate) as UTF-8.
void append(char32_t codePoint, std::string& out);

// One well-formed character as a message names it: 「é」(U+00E9).
std::string named(std::string_view character);

} // namespace utf8
