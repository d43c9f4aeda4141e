// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Conversion at the edge between the program's code page 932 bytes and the
// UTF-16 that widgets show.
QString toDisplay(std::string_view cp932Bytes);

// The characters a caption, a window title or a line of a text box shows at
// most; a longer text is cut there and ends with "…" (the bytes behind it are
// kept whole), so that a line of megabytes is laid out in no time.
inline constexpr qsizetype ShownCharacters = 1000;
// The text as it is shown in one of those places.
QString toShownText(std::string_view cp932Bytes);

// Typed text to bytes; throws a ToolkitError naming a character that code page
// 932 cannot hold.
std::string fromDisplay(const QString& text);

// A file name's bytes as the system decodes file names.
QString displayPath(const std::string& path);

// The program's own UTF-8 literal as code page 932 bytes.
std::string sjis(std::string_view utf8Literal);
