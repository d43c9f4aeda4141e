// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A certificate for "localhost" and 127.0.0.1 with its key, made by openssl
// into the folder; it is its own authority, so a client that trusts the
// certificate file checks the server's name against it.
struct WebCertificate {
    std::string certificate;
    std::string key;
};

// Throws std::runtime_error with openssl's words when it cannot.
WebCertificate makeWebCertificate(const std::string& folder);
