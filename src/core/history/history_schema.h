// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

class SqliteConnection;

// One step of the history's schema: what turns a database of the version
// before into this version.
struct SchemaStep {
    int version;
    std::function<void(SqliteConnection&)> apply;
};

// The history's schema, version by version from an empty file; a new version
// is one more step at the end.
const std::vector<SchemaStep>& historySchemaSteps();

// Brings the database at path to the last step's version: every step after
// its own version, all in one write transaction, so that a step that fails
// leaves the file as it was. A file of a later version than the steps know is
// refused as it stands. Throws HistoryError.
void migrateHistory(SqliteConnection& connection, const std::string& path, const std::vector<SchemaStep>& steps);
