// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The converter under cp932.h: glibc's iconv in the program, a table made
// from the browser's own Shift-JIS decoder in the WebAssembly build. Each
// call appends to `out` what it converted of `input` and returns how many
// bytes it took: all of them, or up to the first sequence it cannot convert.
namespace cp932::conversion {

size_t toUtf8(std::string_view input, std::string& out);
size_t fromUtf8(std::string_view input, std::string& out);

} // namespace cp932::conversion
