// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts of the program are code page 932 (Shift-JIS) bytes held in std::string.
// These helpers give the double-byte structure of such a text and convert it
// to and from UTF-8 at the edge of the program (display, typed text, file names).
namespace cp932 {

enum class ByteKind { Single, Lead, Trail };

bool isLeadByte(unsigned char byte);

// The kind of every byte, scanning from the start as a double-byte-aware scanner
// does: the byte right after a lead byte is its second half, whatever its value.
std::vector<ByteKind> byteKinds(std::string_view text);

// True when text[index] is the given ASCII mark standing as a character of its
// own, not as the second half of a double-byte character.
bool isSingleByteMark(const std::vector<ByteKind>& kinds, std::string_view text, size_t index, char mark);

// Upper-cases ASCII a-z; every other byte, lead bytes included, stays as it is.
char upperAscii(char byte);

// Bytes to UTF-8; a byte sequence that does not decode becomes U+FFFD.
std::string toUtf8(std::string_view bytes);

// UTF-8 to bytes. A character that code page 932 cannot hold is refused with a
// ToolkitError naming it; nothing is ever written as "?".
std::string fromUtf8(std::string_view utf8);

// True when the text is valid UTF-8 and holds characters beyond ASCII: text
// written in UTF-8 rather than in code page 932, whose Japanese would show as
// garbage. Japanese in code page 932 is as good as never valid UTF-8.
bool looksLikeUtf8(std::string_view text);

// UTF-8 to bytes, each character that code page 932 cannot hold written as the
// replacement byte (for names made from file names, say).
std::string fromUtf8Replacing(std::string_view utf8, char replacement);

} // namespace cp932
