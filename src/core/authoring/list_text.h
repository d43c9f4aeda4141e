// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The text of a list of sentences as a teacher saves it from a spreadsheet or
// a text editor: UTF-8 with or without a byte-order mark, UTF-16 with one, or
// code page 932. The encoding is told apart by the content: a list that is
// mostly UTF-8 is read as UTF-8 even with a stray byte, which only refuses the
// line it stands in.
namespace authoring {

enum class ListEncoding { Utf8, Cp932 };

struct ListText {
    ListEncoding encoding = ListEncoding::Utf8;
    // The bytes without a byte-order mark; UTF-16 is converted to UTF-8. Tab,
    // comma, quote and line breaks are the same bytes in both encodings and
    // never the second byte of a double-byte character.
    std::string text;
};

// Throws a ToolkitError saying why when the bytes are no list: an empty file,
// a workbook, a file with NUL bytes, UTF-16 that does not decode.
ListText readListText(std::string_view bytes);

// A field of the list as code page 932 bytes. Throws a ToolkitError saying why
// when it cannot be: bytes that do not decode in the list's encoding, a
// character code page 932 cannot hold (named with its code point), a control
// character.
std::string fieldToCp932(std::string_view field, ListEncoding encoding);

} // namespace authoring
