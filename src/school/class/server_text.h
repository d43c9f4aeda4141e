// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The server keeps text as UTF-8 without NUL characters (PostgreSQL's text
// holds none); the program's texts are code page 932 bytes and its file
// names bytes. These make the one from the other without ever failing: what
// cannot be carried becomes U+FFFD. UTF-8 is judged by data/utf8_text.h, a
// NUL byte counted as invalid.

// UTF-8 the server keeps as it is: well-formed, without a NUL.
bool isValidUtf8(std::string_view bytes);
// The bytes, with each sequence that is not UTF-8 (and each NUL) replaced.
std::string validUtf8(std::string_view bytes);
// Code page 932 text as the server keeps it.
std::string serverTextFromCp932(std::string_view bytes);
// The last part of a file's path, as the class names the file.
std::string serverFileName(std::string_view path);
