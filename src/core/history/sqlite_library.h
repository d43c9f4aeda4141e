// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

// The SQLite functions the history calls.
#define PLIVOR_SQLITE_FUNCTIONS(F)                                                                                     \
    F(bind_blob64)                                                                                                     \
    F(bind_double)                                                                                                     \
    F(bind_int64)                                                                                                      \
    F(busy_timeout)                                                                                                    \
    F(clear_bindings)                                                                                                  \
    F(close)                                                                                                           \
    F(close_v2)                                                                                                        \
    F(column_blob)                                                                                                     \
    F(column_bytes)                                                                                                    \
    F(column_double)                                                                                                   \
    F(column_int64)                                                                                                    \
    F(column_type)                                                                                                     \
    F(errmsg)                                                                                                          \
    F(exec)                                                                                                            \
    F(extended_result_codes)                                                                                           \
    F(finalize)                                                                                                        \
    F(last_insert_rowid)                                                                                               \
    F(open_v2)                                                                                                         \
    F(prepare_v3)                                                                                                      \
    F(reset)                                                                                                           \
    F(sql)                                                                                                             \
    F(step)

// The system's SQLite library, loaded the first time the history opens a
// database rather than with the program: the program's window comes up
// without waiting for it. Each member is the sqlite3_ function of its name.
struct SqliteLibrary {
#define PLIVOR_SQLITE_MEMBER(name) decltype(&::sqlite3_##name) name = nullptr;
    PLIVOR_SQLITE_FUNCTIONS(PLIVOR_SQLITE_MEMBER)
#undef PLIVOR_SQLITE_MEMBER
};

// Loads the library once; throws a HistoryError naming it when it cannot be
// loaded (and tries again at the next call).
const SqliteLibrary& sqliteLibrary();
