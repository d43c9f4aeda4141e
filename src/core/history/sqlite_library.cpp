// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_library.h"

#include "history/sqlite_connection.h"

#include <dlfcn.h>
#include <string>

namespace {

// The library's name in every Debian release since SQLite 3.
constexpr const char* LibraryName = "libsqlite3.so.0";

HistoryError cannotLoad()
{
    // The loader's own text is English; it follows what it means, in brackets.
    return HistoryError(std::string("学習の記録に使う SQLite (") + LibraryName + ") を読み込めません (" + ::dlerror()
                        + ")");
}

SqliteLibrary load()
{
    // Never closed: the history's connections live as long as the program.
    void* library = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw cannotLoad();
    SqliteLibrary functions;
#define PLIVOR_SQLITE_LOAD(name)                                                                                       \
    functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(library, "sqlite3_" #name));                   \
    if (!functions.name)                                                                                               \
        throw cannotLoad();
    PLIVOR_SQLITE_FUNCTIONS(PLIVOR_SQLITE_LOAD)
#undef PLIVOR_SQLITE_LOAD
    return functions;
}

} // namespace

const SqliteLibrary& sqliteLibrary()
{
    static const SqliteLibrary functions = load();
    return functions;
}
