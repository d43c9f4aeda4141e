// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A new secret of 256 bits from the system's random source (getrandom), in
// URL-safe base64 without padding: 43 characters that a cookie or a header
// carries as they are. Throws std::runtime_error when the source fails.
std::string randomToken();

// Overwrites the text's bytes, so that a password does not linger in freed memory.
void wipeSecret(std::string& secret);

// Whether two secrets are equal, in a time that does not depend on where
// they differ.
bool sameSecret(std::string_view given, std::string_view kept);
