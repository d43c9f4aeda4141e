// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgpass_file.h"

#include "class/class_error.h"
#include "data/durable_file.h"
#include "data/program_error.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Puts a backslash before every ":" and "\" of a field, so that a colon inside it is not taken for
// a separator: "a:b" becomes "a\:b".
std::string escaped(const std::string& field)
{
    std::string text;
    for (const char c : field) {
        if (c == ':' || c == '\\')
            text += '\\';
        text += c;
    }
    return text;
}

// The line's first four fields, still escaped, as one key.
std::string keyOf(const std::string& line)
{
    int colons = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // The character after a backslash is skipped with it, so an escaped colon is not counted.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == ':' && ++colons == 4) {
            // The fourth bare colon ends the user field: "h:5432:d:u:pw" gives "h:5432:d:u".
            return line.substr(0, i);
        }
    }
    // A line with fewer than four bare colons, a blank one for example, gets the empty key. A
    // connection's key holds at least three colons, so such a line never matches and is kept.
    return {};
}

// Escapes the fields as the file does, because keys are compared as plain text.
std::string keyOf(const ClassConnection& connection)
{
    return escaped(connection.host) + ":" + std::to_string(connection.port) + ":" + escaped(connection.database) + ":"
           + escaped(connection.user);
}

std::vector<std::string> linesOf(const std::string& path)
{
    // A missing file gives no lines, so remember() starts a new file and forget() finds nothing to
    // take out.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

PgpassFile::PgpassFile(std::string path) : path_(std::move(path))
{
}

PgpassFile PgpassFile::forUser()
{
    if (const char* file = std::getenv("PGPASSFILE"); file && *file)
        return PgpassFile(file);
    const char* home = std::getenv("HOME");
    return PgpassFile(std::string(home ? home : "") + "/.pgpass");
}

void PgpassFile::remember(const ClassConnection& connection, const std::string& password) const
{
    // An entry is one line, so a line break would cut the password short and start a false entry.
    if (password.find_first_of("\r\n") != std::string::npos)
        throw ClassError(ClassError::Kind::Setup, "a password cannot hold a line break");
    const std::string key = keyOf(connection);
    std::string text;
    for (const std::string& line : linesOf(path_))
        if (keyOf(line) != key)
            text += line + "\n";
    text += key + ":" + escaped(password) + "\n";
    write(text);
}

void PgpassFile::forget(const ClassConnection& connection) const
{
    const std::vector<std::string> lines = linesOf(path_);
    const std::string key = keyOf(connection);
    std::string text;
    bool found = false;
    for (const std::string& line : lines) {
        if (keyOf(line) == key)
            found = true;
        else
            text += line + "\n";
    }
    // Without a match the file is neither rewritten nor created.
    if (found)
        write(text);
}

void PgpassFile::write(const std::string& text) const
{
    try {
        replaceFileDurably(path_, [&text](int fd) {
            // Owner only before the first byte of a password is written.
            if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
                return false;
            // One write may take only part of the text, so the loop goes on from the bytes already
            // written; an interrupted call adds nothing and is tried again.
            for (size_t written = 0; written < text.size();) {
                const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
                if (n <= 0 && errno != EINTR)
                    return false;
                written += n > 0 ? static_cast<size_t>(n) : 0;
            }
            return true;
        });
    } catch (const ToolkitError& failure) {
        throw ClassError(ClassError::Kind::Setup, failure.what());
    }
}
