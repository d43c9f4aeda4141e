// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the history's database; the text (UTF-8) names the file and
// SQLite's reason.
class HistoryError : public std::runtime_error {
public:
    explicit HistoryError(const std::string& text) : std::runtime_error(text) {}
};

// One connection to an SQLite database file, closed with the object. Every
// failure throws a HistoryError.
class SqliteConnection {
public:
    // Opens the file, creating it when create is set; waits up to busyMs for
    // another connection's lock before giving up.
    SqliteConnection(const std::string& path, bool create, int busyMs);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements that take no parameters and return nothing wanted.
    void execute(const char* sql);
    int64_t lastInsertId() const;
    sqlite3* handle() const { return db_; }
    // A HistoryError naming the file and the connection's last reason.
    HistoryError error() const;

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

// A prepared statement with its parameters bound from 1, stepped row by row.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, int64_t value);
    SqliteStatement& bind(int index, double value);
    // Bytes as they are: code page 932 text and file names are kept byte for byte.
    SqliteStatement& bind(int index, std::string_view bytes);
    // The next row; false when there is none.
    bool step();
    // Steps a statement that returns no row.
    void run();
    // Steps a statement that returns one row and gives its first column.
    int64_t runForInteger();
    // Ready for new parameters and a new run.
    void reset();

    int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    std::string bytes(int column) const;

private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

// A write transaction, rolled back unless committed. BEGIN IMMEDIATE takes the
// write lock at once, so that waiting for another program happens here and
// never half-way through.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteConnection& connection_;
    bool open_ = true;
};
