// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_schema.h"

#include "history/history_outbox.h"
#include "history/review_states.h"
#include "history/sqlite_connection.h"

namespace {

// Files, their records, every judged answer and every end of a drill.
void createAnswerTables(SqliteConnection& connection)
{
    connection.execute(R"(
        CREATE TABLE files(
            id INTEGER PRIMARY KEY,
            path BLOB NOT NULL UNIQUE,
            last_used_at INTEGER NOT NULL);
        CREATE TABLE records(
            id INTEGER PRIMARY KEY,
            file_id INTEGER NOT NULL REFERENCES files(id),
            lines BLOB NOT NULL,
            english BLOB NOT NULL,
            number INTEGER NOT NULL,
            UNIQUE(file_id, lines));
        CREATE TABLE answers(
            id INTEGER PRIMARY KEY,
            answered_at INTEGER NOT NULL,
            record_id INTEGER NOT NULL REFERENCES records(id),
            record_number INTEGER NOT NULL,
            right INTEGER NOT NULL,
            answer BLOB NOT NULL,
            seconds REAL NOT NULL);
        -- Covers the per-record counts, so that they never read the table.
        CREATE INDEX answers_of_record ON answers(record_id, right, answered_at, seconds);
        CREATE TABLE drills(
            id INTEGER PRIMARY KEY,
            ended_at INTEGER NOT NULL,
            file_id INTEGER NOT NULL REFERENCES files(id),
            asked INTEGER NOT NULL,
            right INTEGER NOT NULL,
            percent INTEGER NOT NULL);
        CREATE INDEX drills_of_file ON drills(file_id, ended_at);
    )");
}

// A review state per record answered, made from the answers already stored,
// and the desired retention its due days follow.
void addReviewStates(SqliteConnection& connection)
{
    connection.execute(R"(
        CREATE TABLE review_states(
            record_id INTEGER PRIMARY KEY REFERENCES records(id),
            stability REAL NOT NULL,
            difficulty REAL NOT NULL,
            last_review_day INTEGER NOT NULL,
            due_day INTEGER NOT NULL);
        -- In the order the due list reads them.
        CREATE INDEX review_states_due ON review_states(due_day, last_review_day);
        CREATE TABLE review_schedule(desired_retention REAL NOT NULL);
        INSERT INTO review_schedule VALUES(0.9);
    )");
    ReviewStates(connection).rebuildFromAnswers();
}

// The records of a sentence found by its English line, so that the due list
// takes the same sentence of several question files once.
void indexSentences(SqliteConnection& connection)
{
    connection.execute("CREATE INDEX records_of_english ON records(english)");
}

int64_t versionOf(SqliteConnection& connection)
{
    return SqliteStatement(connection, "PRAGMA user_version").runForInteger();
}

} // namespace

const std::vector<SchemaStep>& historySchemaSteps()
{
    static const std::vector<SchemaStep> steps = {
        {1, createAnswerTables}, {2, addReviewStates}, {3, createOutboxTable},
        {4, addOutboxRefusals},  {5, indexSentences},
    };
    return steps;
}

void migrateHistory(SqliteConnection& connection, const std::string& path, const std::vector<SchemaStep>& steps)
{
    const int latest = steps.empty() ? 0 : steps.back().version;
    if (versionOf(connection) == latest)
        return;
    SqliteTransaction transaction(connection);
    // Another program may have migrated it while this one waited for the lock.
    const int64_t found = versionOf(connection);
    if (found > latest || found < 0)
        throw HistoryError(path + ": 別の版の PLIVOR が書いた記録で、読めません (schema " + std::to_string(found)
                           + ")");
    for (const SchemaStep& step : steps) {
        if (step.version <= found)
            continue;
        step.apply(connection);
        connection.execute(("PRAGMA user_version = " + std::to_string(step.version)).c_str());
    }
    transaction.commit();
}
