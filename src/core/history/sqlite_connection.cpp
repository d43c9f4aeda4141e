// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_connection.h"

#include "history/sqlite_library.h"

// Wraps an SQLite connection, its prepared statements and its write transactions in objects that
// release what they hold when destroyed, calling SQLite through the table from sqliteLibrary().
// Statements and transactions keep a reference to their connection, which must outlive them, and
// draw on its error() for the exceptions they throw. A statement is bound, stepped and reset
// before its next use; its columns may be read only while step() has last returned true.
SqliteConnection::SqliteConnection(const std::string& path, bool create, int busyMs) : path_(path)
{
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    if (sqliteLibrary().open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is taken before closing. SQLite usually gives a
        // handle even when opening fails, and the destructor does not run after a throwing
        // constructor, so it is closed here.
        const HistoryError failure = error();
        sqliteLibrary().close(db_);
        db_ = nullptr;
        throw failure;
    }
    sqliteLibrary().extended_result_codes(db_, 1);
    sqliteLibrary().busy_timeout(db_, busyMs);
}

SqliteConnection::~SqliteConnection()
{
    // Unlike close, close_v2 accepts statements not yet finalized and puts off the actual closing
    // until they are.
    sqliteLibrary().close_v2(db_);
}

void SqliteConnection::execute(const char* sql)
{
    if (sqliteLibrary().exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw error();
}

int64_t SqliteConnection::lastInsertId() const
{
    return sqliteLibrary().last_insert_rowid(db_);
}

HistoryError SqliteConnection::error() const
{
    const char* reason = db_ ? sqliteLibrary().errmsg(db_) : "out of memory";
    // SQLite's own text, after what it means for the learner.
    return HistoryError(path_ + ": データベースを読み書きできません (" + reason + ")");
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql) : connection_(connection)
{
    if (sqliteLibrary().prepare_v3(connection.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr)
        != SQLITE_OK)
        throw connection.error();
}

SqliteStatement::~SqliteStatement()
{
    sqliteLibrary().finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value)
{
    if (sqliteLibrary().bind_int64(statement_, index, value) != SQLITE_OK)
        throw connection_.error();
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value)
{
    if (sqliteLibrary().bind_double(statement_, index, value) != SQLITE_OK)
        throw connection_.error();
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view bytes)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go away before the
    // statement runs.
    if (sqliteLibrary().bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
        throw connection_.error();
    return *this;
}

bool SqliteStatement::step()
{
    const int result = sqliteLibrary().step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // Taken before the reset, so that no later call can replace the message.
    const HistoryError failure = connection_.error();
    sqliteLibrary().reset(statement_);
    throw failure;
}

void SqliteStatement::run()
{
    step();
    reset();
}

int64_t SqliteStatement::runForInteger()
{
    if (!step())
        throw HistoryError(std::string("no row from ") + sqliteLibrary().sql(statement_));
    // Read before reset(), which ends the row.
    const int64_t value = integer(0);
    reset();
    return value;
}

void SqliteStatement::reset()
{
    sqliteLibrary().reset(statement_);
    // A reset alone keeps the old parameters; cleared ones read as NULL until bound again.
    sqliteLibrary().clear_bindings(statement_);
}

int64_t SqliteStatement::integer(int column) const
{
    return sqliteLibrary().column_int64(statement_, column);
}

double SqliteStatement::real(int column) const
{
    return sqliteLibrary().column_double(statement_, column);
}

bool SqliteStatement::isNull(int column) const
{
    return sqliteLibrary().column_type(statement_, column) == SQLITE_NULL;
}

std::string SqliteStatement::bytes(int column) const
{
    const void* data = sqliteLibrary().column_blob(statement_, column);
    const int size = sqliteLibrary().column_bytes(statement_, column);
    // SQLite gives a null pointer for an empty blob as well as for NULL, so both come back as an
    // empty string.
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection)
{
    // If this throws, the destructor does not run, and no ROLLBACK is sent for a transaction that
    // never began.
    connection_.execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    // The result is ignored, as a destructor must not throw, often while another exception is
    // already under way.
    if (open_)
        sqliteLibrary().exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit()
{
    connection_.execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    open_ = false;
}
