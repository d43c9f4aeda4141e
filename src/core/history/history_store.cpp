// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_store.h"

#include "data/folders.h"
#include "history/history_outbox.h"
#include "history/history_schema.h"
#include "history/review_days.h"

#include <filesystem>

namespace {

// Long enough for another program's answer to be written, short enough that a
// program holding the file for good is noticed before the learner does.
constexpr int BusyTimeoutMs = 2000;

// The history is the learner's own: its folder is kept to its owner, also
// one made by an earlier version with the usual modes.
std::string createFolderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        return path;
    if (const std::error_code failure = folders::makePrivate(folder))
        throw HistoryError(folder + ": フォルダを作れません (" + failure.message() + ")");
    return path;
}

} // namespace

std::string joinRecordLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            joined += '\n';
        joined += lines[i];
    }
    return joined;
}

std::vector<std::string> splitRecordLines(const std::string& joined)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = joined.find('\n', start);
        lines.push_back(joined.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

HistoryStore::HistoryStore(const std::string& path, double retention)
    : path_(path), connection_(createFolderOf(path), true, BusyTimeoutMs)
{
    connection_.execute("PRAGMA journal_mode=WAL");
    // In write-ahead-log mode this loses no committed answer when the program
    // dies, only the last ones at a power cut, and spares a disk flush per answer.
    connection_.execute("PRAGMA synchronous=NORMAL");
    connection_.execute("PRAGMA foreign_keys=ON");
    // The log is copied into the database at the end of each drill (and when
    // the program ends) rather than every thousand pages in the middle of an
    // answer, where the disk flush it takes would hold up the next question.
    connection_.execute("PRAGMA wal_autocheckpoint=0");
    // The records a review lists lie all over the file: up to 16 MB of its
    // pages stay in memory between reads, rather than SQLite's 2 MB.
    connection_.execute("PRAGMA cache_size=-16384");
    migrateHistory(connection_, path_, historySchemaSteps());
    setRetention(retention);
    // SQLite makes its log files with the database's mode.
    folders::keepFilesPrivate({path_, path_ + "-wal", path_ + "-shm"});
}

void HistoryStore::setRetention(double retention)
{
    if (reviews_.retention() == retention)
        return;
    SqliteTransaction transaction(connection_);
    reviews_.setRetention(retention);
    transaction.commit();
}

int64_t HistoryStore::touchFile(const std::string& file, int64_t usedAtMs)
{
    SqliteStatement upsert(connection_, "INSERT INTO files(path, last_used_at) VALUES(?1, ?2) "
                                        "ON CONFLICT(path) DO UPDATE SET last_used_at = excluded.last_used_at "
                                        "RETURNING id");
    upsert.bind(1, file).bind(2, usedAtMs);
    return upsert.runForInteger();
}

void HistoryStore::recordAnswer(const AnsweredQuestion& answer, Sending sending)
{
    SqliteTransaction transaction(connection_);
    const int64_t fileId = touchFile(answer.file, answer.answeredAtMs);

    SqliteStatement record(connection_, "INSERT INTO records(file_id, lines, english, number) VALUES(?1, ?2, ?3, ?4) "
                                        "ON CONFLICT(file_id, lines) DO UPDATE SET number = excluded.number "
                                        "RETURNING id");
    record.bind(1, fileId).bind(2, joinRecordLines(answer.record)).bind(3, answer.english);
    record.bind(4, static_cast<int64_t>(answer.recordNumber));
    const int64_t recordId = record.runForInteger();

    SqliteStatement insert(connection_, "INSERT INTO answers(answered_at, record_id, record_number, right, answer, "
                                        "seconds) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    insert.bind(1, answer.answeredAtMs).bind(2, recordId).bind(3, static_cast<int64_t>(answer.recordNumber));
    insert.bind(4, static_cast<int64_t>(answer.right)).bind(5, answer.answer).bind(6, answer.seconds);
    insert.run();
    if (sending == Sending::ToClass)
        queueAnswerForClass(connection_, connection_.lastInsertId());
    reviews_.answer(recordId, review_days::dayOf(answer.answeredAtMs), answer.right);
    transaction.commit();
}

void HistoryStore::recordDrillEnd(const EndedDrill& drill, Sending sending)
{
    SqliteTransaction transaction(connection_);
    const int64_t fileId = touchFile(drill.file, drill.endedAtMs);
    SqliteStatement insert(connection_,
                           "INSERT INTO drills(ended_at, file_id, asked, right, percent) VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, drill.endedAtMs).bind(2, fileId).bind(3, static_cast<int64_t>(drill.asked));
    insert.bind(4, static_cast<int64_t>(drill.right)).bind(5, drill.percent);
    insert.run();
    if (sending == Sending::ToClass)
        queueDrillEndForClass(connection_, connection_.lastInsertId());
    transaction.commit();
    // Copies what it can without waiting for another program's readers.
    connection_.execute("PRAGMA wal_checkpoint(PASSIVE)");
}

std::vector<std::string> HistoryStore::files()
{
    SqliteStatement query(connection_, "SELECT path FROM files ORDER BY last_used_at DESC, id DESC");
    std::vector<std::string> paths;
    while (query.step())
        paths.push_back(query.bytes(0));
    return paths;
}

std::vector<DrillResult> HistoryStore::drillResults(const std::string& file)
{
    SqliteStatement query(connection_, "SELECT d.ended_at, d.percent, d.asked, d.right FROM drills d "
                                       "JOIN files f ON f.id = d.file_id WHERE f.path = ?1 "
                                       "ORDER BY d.ended_at, d.id");
    query.bind(1, file);
    std::vector<DrillResult> results;
    while (query.step())
        results.push_back({query.integer(0), query.integer(1), static_cast<int32_t>(query.integer(2)),
                           static_cast<int32_t>(query.integer(3))});
    return results;
}

FileTotals HistoryStore::totals(const std::string& file)
{
    FileTotals totals;
    SqliteStatement drills(connection_, "SELECT COUNT(*), COALESCE(SUM(d.asked), 0), COALESCE(SUM(d.right), 0) "
                                        "FROM drills d JOIN files f ON f.id = d.file_id WHERE f.path = ?1");
    drills.bind(1, file);
    drills.step();
    totals.drills = drills.integer(0);
    if (file == ReviewDrills) {
        totals.answers = drills.integer(1);
        totals.rightAnswers = drills.integer(2);
        return totals;
    }
    SqliteStatement answers(connection_, "SELECT COUNT(*), COALESCE(SUM(right), 0), COALESCE(SUM(seconds), 0) "
                                         "FROM answers WHERE record_id IN (SELECT id FROM records WHERE file_id = "
                                         "(SELECT id FROM files WHERE path = ?1))");
    answers.bind(1, file);
    answers.step();
    totals.answers = answers.integer(0);
    totals.rightAnswers = answers.integer(1);
    totals.seconds = answers.real(2);
    return totals;
}

std::vector<MissedRecord> HistoryStore::mostMissed(const std::string& file, int limit)
{
    // Counted on the answers' index alone; only the rows kept read their records.
    SqliteStatement query(connection_, R"(
        WITH counted AS (
            SELECT record_id, SUM(right = 0) AS wrong, COUNT(*) AS asked,
                   MAX(CASE WHEN right = 0 THEN answered_at END) AS last_wrong
            FROM answers
            WHERE record_id IN (SELECT id FROM records WHERE file_id = (SELECT id FROM files WHERE path = ?1))
            GROUP BY record_id HAVING wrong > 0
            ORDER BY wrong DESC, asked, last_wrong DESC, record_id
            LIMIT ?2)
        SELECT r.number, r.english, r.lines, c.wrong, c.asked, c.last_wrong, s.due_day
        FROM counted c JOIN records r ON r.id = c.record_id LEFT JOIN review_states s ON s.record_id = c.record_id
        ORDER BY c.wrong DESC, c.asked, c.last_wrong DESC, c.record_id)");
    query.bind(1, file).bind(2, static_cast<int64_t>(limit));
    std::vector<MissedRecord> missed;
    while (query.step())
        missed.push_back({static_cast<int32_t>(query.integer(0)), query.bytes(1), splitRecordLines(query.bytes(2)),
                          query.integer(3), query.integer(4), query.integer(5),
                          query.isNull(6) ? std::nullopt : std::optional<int64_t>(query.integer(6))});
    return missed;
}
