// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The path of a request's target ("/api/files/a%20b.plv?x=1") as its
// segments without the query, each percent-decoded on its own, so that an
// encoded "/" stays inside its segment (and makes it no plain name). "/" is
// one empty segment. Nothing when the target is not a path ("*", a full
// address) or holds a broken escape.
std::optional<std::vector<std::string>> pathSegments(std::string_view target);

// Whether a name from the browser is a plain file name in UTF-8: no "/",
// no control character (NUL included) and no character that turns the
// writing direction, not "." or "..", at most 255 bytes.
bool isPlainUtf8Name(const std::string& name);

// Whether a voice's name, the bytes its record writes (code page 932), is a
// plain file name: no "/", no control byte, not "." or "..".
bool isPlainVoiceName(const std::string& name);
