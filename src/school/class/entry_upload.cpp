// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_upload.h"

#include "class/pg_connection.h"
#include "class/server_text.h"

#include <charconv>

namespace {

// to_chars writes the shortest text that reads back as the same double, with a point whatever the
// locale, so the server can cast it. 32 characters hold any double in this form.
std::string number(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// One statement for all rows of a table: the values are parameters and the
// text holds only their places. Each column's expression has a "?" where
// the row's value goes, numbered $1, $2, ... across the rows.
std::string insertStatement(const char* head, const std::vector<const char*>& columns, size_t rows)
{
    // For the columns "?::uuid" and "?" and two rows the text becomes: head VALUES ($1::uuid, $2),
    // ($3::uuid, $4) ON CONFLICT DO NOTHING. The parameters must therefore be listed row by row,
    // in column order.
    std::string sql = head;
    int place = 0;
    for (size_t row = 0; row < rows; ++row) {
        sql += row ? ", (" : " VALUES (";
        for (size_t column = 0; column < columns.size(); ++column) {
            const std::string expression = columns[column];
            // Each expression must hold one "?": the first is replaced by the place, and the text
            // around it, such as a cast, is kept.
            const size_t mark = expression.find('?');
            sql += (column ? ", " : "") + expression.substr(0, mark) + "$" + std::to_string(++place)
                   + expression.substr(mark + 1);
        }
        sql += ")";
    }
    // A row that clashes with one already stored is skipped instead of failing the statement,
    // which makes a repeated upload possible.
    return sql + " ON CONFLICT DO NOTHING";
}

// The client's milliseconds since the epoch as the server's time.
const char* const Moment = "to_timestamp(?::double precision / 1000)";
// A review day (days since 1970-01-01) as the server's date.
const char* const DueDay = "date '1970-01-01' + ?::integer";

void uploadAnswers(PgConnection& server, const std::vector<const OutboxEntry*>& entries)
{
    // Without rows the statement would have no VALUES and be a syntax error.
    if (entries.empty())
        return;
    // Ten parameters go in for each answer, so a batch of 200 answers makes 2000. The protocol
    // allows 65535 in one statement, which bounds a batch at 6553 answers.
    std::vector<PgParam> params;
    for (const OutboxEntry* entry : entries) {
        const auto& answer = std::get<AnsweredQuestion>(entry->event);
        // The order here must match the column names and expressions below, as values are tied to
        // columns by position alone. A missing due day is sent as NULL, and adding NULL to the
        // date gives NULL.
        params.insert(params.end(),
                      {entry->clientId, std::to_string(answer.answeredAtMs), serverFileName(answer.file),
                       std::to_string(answer.recordNumber), serverTextFromCp932(joinRecordLines(answer.record)),
                       serverTextFromCp932(answer.english), answer.right ? "true" : "false",
                       serverTextFromCp932(answer.answer), number(answer.seconds),
                       entry->dueDay ? PgParam(std::to_string(*entry->dueDay)) : std::nullopt});
    }
    server.run(
        insertStatement("INSERT INTO plivor.answers"
                        "(id, answered_at, file, record_number, record, english, correct, answer, seconds, due_on)",
                        {"?::uuid", Moment, "?", "?::integer", "?", "?", "?::boolean", "?", "?::float8", DueDay},
                        entries.size()),
        params);
}

void uploadDrillEnds(PgConnection& server, const std::vector<const OutboxEntry*>& entries)
{
    // As with the answers, an empty list would give an invalid statement.
    if (entries.empty())
        return;
    std::vector<PgParam> params;
    for (const OutboxEntry* entry : entries) {
        const auto& drill = std::get<EndedDrill>(entry->event);
        // Six values for each drill, in the order of the six columns named below.
        params.insert(params.end(),
                      {entry->clientId, std::to_string(drill.endedAtMs), serverFileName(drill.file),
                       std::to_string(drill.asked), std::to_string(drill.right), std::to_string(drill.percent)});
    }
    server.run(insertStatement("INSERT INTO plivor.drills(id, ended_at, file, asked, correct, percent)",
                               {"?::uuid", Moment, "?", "?::integer", "?::integer", "?::integer"}, entries.size()),
               params);
}

} // namespace

void uploadEntries(PgConnection& server, const std::vector<OutboxEntry>& entries)
{
    // The lists point into the caller's vector, which outlives this call, so no entry is copied.
    std::vector<const OutboxEntry*> answers;
    std::vector<const OutboxEntry*> drillEnds;
    // Whatever is not an answered question counts as an ended drill. A further kind of event would
    // need a list of its own here, since std::get in uploadDrillEnds() would throw for it.
    for (const OutboxEntry& entry : entries)
        (std::holds_alternative<AnsweredQuestion>(entry.event) ? answers : drillEnds).push_back(&entry);
    // Both inserts stand or fall together: if either throws, the destructor rolls back before the
    // error reaches the caller.
    PgTransaction transaction(server);
    uploadAnswers(server, answers);
    uploadDrillEnds(server, drillEnds);
    transaction.commit();
}
