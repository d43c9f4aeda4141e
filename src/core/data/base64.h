// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard base64 (RFC 4648: A-Z, a-z, 0-9, + and /), as Moodle's files and
// the browser's btoa write it.
namespace base64 {

// The bytes as base64 with its "=" padding and no line breaks.
std::string encoded(std::string_view bytes);

// The bytes of base64 text, its "=" padding written in full or left off; or
// nothing for any other text: another alphabet, a blank or a line break,
// padding in part or inside, a last digit holding bits of no byte.
std::optional<std::string> decoded(std::string_view text);

} // namespace base64
