// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_text.h"

#include "data/cp932.h"
#include "data/utf8_text.h"

// Turns bytes, code page 932 text and file paths into text PostgreSQL can store; the conversions
// all end in validUtf8, which counts a NUL as invalid just as this check does.
bool isValidUtf8(std::string_view bytes)
{
    return utf8::isValid(bytes, utf8::Nul::Invalid);
}

std::string validUtf8(std::string_view bytes)
{
    return utf8::withInvalidReplaced(bytes, utf8::Nul::Invalid);
}

std::string serverTextFromCp932(std::string_view bytes)
{
    return validUtf8(cp932::toUtf8(bytes));
}

std::string serverFileName(std::string_view path)
{
    // Without a slash the whole path is the name: "a/b.plv" and "b.plv" both give "b.plv".
    const size_t slash = path.find_last_of('/');
    return validUtf8(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
