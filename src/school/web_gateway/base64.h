// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes of standard base64 (as the browser's btoa writes it; the "="
// padding may be left off), or nothing for text that is not base64.
std::optional<std::string> decodeBase64(std::string_view text);
