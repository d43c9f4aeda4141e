// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_outbox.h"

#include <sys/stat.h>

namespace {

// Long enough for the drill's answer to be written meanwhile.
constexpr int BusyTimeoutMs = 2000;

} // namespace

void createOutboxTable(SqliteConnection& connection)
{
    // Exactly one of the two references is set: IS NULL gives 0 or 1, so with both null or both
    // filled the two sides are equal and the CHECK refuses the row.
    connection.execute(R"(
        CREATE TABLE IF NOT EXISTS outbox(
            id INTEGER PRIMARY KEY,
            -- The row's id on the class's server, made here: a row sent twice is kept once there.
            client_id TEXT NOT NULL DEFAULT (lower(hex(randomblob(16)))),
            answer_id INTEGER REFERENCES answers(id),
            drill_id INTEGER REFERENCES drills(id),
            CHECK ((answer_id IS NULL) <> (drill_id IS NULL)));
    )");
}

void addOutboxRefusals(SqliteConnection& connection)
{
    connection.execute(R"(
        -- Why the class's server refused the entry; such an entry is kept and not sent again.
        ALTER TABLE outbox ADD COLUMN refused TEXT;
    )");
}

void queueAnswerForClass(SqliteConnection& connection, int64_t answerId)
{
    // Stores the reference alone: client_id comes from its default, refused stays null so that the
    // entry counts as waiting, and oldest() joins the answer itself when the entry is read.
    SqliteStatement(connection, "INSERT INTO outbox(answer_id) VALUES(?1)").bind(1, answerId).run();
}

void queueDrillEndForClass(SqliteConnection& connection, int64_t drillId)
{
    SqliteStatement(connection, "INSERT INTO outbox(drill_id) VALUES(?1)").bind(1, drillId).run();
}

HistoryOutbox::HistoryOutbox(std::string historyPath) : path_(std::move(historyPath))
{
}

HistoryOutbox::~HistoryOutbox() = default;

// Null means there is no outbox yet, which callers treat as an empty one. Only a successful
// opening is kept, so each call before it looks again and finds the history once the program has
// made it.
SqliteConnection* HistoryOutbox::connection()
{
    if (connection_)
        return connection_.get();
    struct stat file {};
    if (::stat(path_.c_str(), &file) != 0)
        return nullptr;
    auto opened = std::make_unique<SqliteConnection>(path_, false, BusyTimeoutMs);
    // The file can exist before its schema has reached the outbox step. The new connection is then
    // closed again on return, and the next call starts over.
    SqliteStatement table(*opened, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'outbox'");
    if (!table.step())
        return nullptr;
    connection_ = std::move(opened);
    return connection_.get();
}

int64_t HistoryOutbox::count()
{
    SqliteConnection* history = connection();
    return history ? SqliteStatement(*history, "SELECT COUNT(*) FROM outbox WHERE refused IS NULL").runForInteger() : 0;
}

std::vector<OutboxEntry> HistoryOutbox::oldest(int limit)
{
    std::vector<OutboxEntry> entries;
    SqliteConnection* history = connection();
    if (!history)
        return entries;
    // An entry fills either the answer's columns or the drill's; the left joins leave the others
    // null. The file comes through the record for an answer and directly for a drill end, hence
    // the COALESCE. Column 3 tells them apart: 1 means columns 4 to 10 hold an answer, 0 means
    // columns 11 to 14 hold a drill end.
    SqliteStatement query(*history, R"(
        SELECT o.id, o.client_id, f.path, o.answer_id IS NOT NULL,
               a.answered_at, a.record_number, r.lines, r.english, a.right, a.answer, a.seconds,
               d.ended_at, d.asked, d.right, d.percent, s.due_day
        FROM outbox o
        LEFT JOIN answers a ON a.id = o.answer_id
        LEFT JOIN records r ON r.id = a.record_id
        LEFT JOIN review_states s ON s.record_id = a.record_id
        LEFT JOIN drills d ON d.id = o.drill_id
        JOIN files f ON f.id = COALESCE(r.file_id, d.file_id)
        WHERE o.refused IS NULL
        ORDER BY o.id
        LIMIT ?1)");
    query.bind(1, static_cast<int64_t>(limit));
    while (query.step()) {
        OutboxEntry entry{query.integer(0), query.bytes(1), {}, {}};
        // Null for a drill end, and for an answer whose record has no review state.
        if (!query.isNull(15))
            entry.dueDay = query.integer(15);
        const std::string file = query.bytes(2);
        if (query.integer(3))
            entry.event = AnsweredQuestion{query.integer(4),
                                           file,
                                           static_cast<int32_t>(query.integer(5)),
                                           splitRecordLines(query.bytes(6)),
                                           query.bytes(7),
                                           query.integer(8) != 0,
                                           query.bytes(9),
                                           query.real(10)};
        else
            entry.event = EndedDrill{query.integer(11), file, static_cast<int32_t>(query.integer(12)),
                                     static_cast<int32_t>(query.integer(13)), query.integer(14)};
        entries.push_back(std::move(entry));
    }
    return entries;
}

void HistoryOutbox::remove(const std::vector<int64_t>& ids)
{
    SqliteConnection* history = connection();
    if (!history || ids.empty())
        return;
    // One transaction for the whole list, so that a failure part of the way leaves all the entries
    // queued. An id that is no longer there matches no row and does no harm.
    SqliteTransaction transaction(*history);
    SqliteStatement removal(*history, "DELETE FROM outbox WHERE id = ?1");
    for (const int64_t id : ids) {
        removal.bind(1, id).run();
    }
    transaction.commit();
}

void HistoryOutbox::setAside(int64_t id, const std::string& reason)
{
    if (SqliteConnection* history = connection()) {
        // The row stays in the table, but the refused IS NULL filter in count() and oldest()
        // passes over it from now on.
        SqliteStatement mark(*history, "UPDATE outbox SET refused = ?2 WHERE id = ?1");
        mark.bind(1, id).bind(2, reason).run();
    }
}

HistoryOutbox::SetAside HistoryOutbox::setAside()
{
    SetAside found;
    SqliteConnection* history = connection();
    if (!history)
        return found;
    // The latest is the entry queued last, not the one refused last: if entry 7 is refused and
    // then entry 4, the reason given is still that of 7. With nothing refused the query still
    // returns a row, with a count of 0 and a null reason.
    SqliteStatement query(*history, "SELECT COUNT(*), (SELECT refused FROM outbox WHERE refused IS NOT NULL "
                                    "ORDER BY id DESC LIMIT 1) FROM outbox WHERE refused IS NOT NULL");
    if (query.step()) {
        found.count = query.integer(0);
        if (!query.isNull(1))
            found.lastReason = query.bytes(1);
    }
    return found;
}

void HistoryOutbox::clear()
{
    if (SqliteConnection* history = connection())
        history->execute("DELETE FROM outbox");
}
