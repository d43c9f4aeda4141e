// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace authoring {

// Standard base64 (RFC 4648) with padding and no line breaks.
std::string base64(std::string_view bytes);

} // namespace authoring
