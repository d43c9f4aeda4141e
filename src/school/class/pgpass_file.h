// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"

#include <string>

// The user's password file, as libpq reads it: $PGPASSFILE, else ~/.pgpass.
// One line per connection, host:port:database:user:password, with ":" and
// "\" escaped by "\". libpq ignores the file unless only its owner may read
// it, so it is always written with mode 0600.
class PgpassFile {
public:
    explicit PgpassFile(std::string path);
    // Where libpq looks for it.
    static PgpassFile forUser();

    const std::string& path() const { return path_; }

    // Puts the connection's password in the file, replacing the line of the
    // same connection and keeping every other line; written whole and durably.
    // Throws a ClassError when the file cannot be written.
    void remember(const ClassConnection& connection, const std::string& password) const;
    // Takes the connection's line out; a missing file or line is no error.
    void forget(const ClassConnection& connection) const;

private:
    void write(const std::string& text) const;

    std::string path_;
};
