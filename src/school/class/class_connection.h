// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where a class lies and who connects to it; everything but the password,
// which lives in the user's password file (~/.pgpass) and never here.
struct ClassConnection {
    // A host name, an address, or the folder of a Unix socket.
    std::string host;
    int port = 5432;
    std::string database;
    std::string user;
    // libpq's sslmode: disable, allow, prefer, require, verify-ca or verify-full.
    std::string sslmode = "verify-full";

    bool operator==(const ClassConnection&) const = default;
};

// The TLS modes a connection may name, the safest last.
inline constexpr const char* SslModes[] = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
