// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_states.h"

#include "history/history_store.h"
#include "history/review_days.h"
#include "history/sqlite_connection.h"

#include <algorithm>

namespace {

// The review states that schedule a sentence, as `scheduled`. A sentence is
// its Japanese and English lines: the same sentence in two question files (a
// sample and the class's copy of it) is scheduled by the record answered
// last, and belongs to that record's file.
constexpr const char* ScheduledSentences = R"(
    WITH sentences AS NOT MATERIALIZED (
        SELECT id, english, substr(lines, 1, instr(lines, x'0a')) AS japanese FROM records),
    scheduled AS NOT MATERIALIZED (
        SELECT s.* FROM review_states s JOIN sentences c ON c.id = s.record_id
        WHERE NOT EXISTS (
            SELECT 1 FROM sentences t
            WHERE t.english = c.english AND t.id <> c.id AND t.japanese = c.japanese
              AND (SELECT MAX(id) FROM answers WHERE record_id = t.id)
                  > (SELECT MAX(id) FROM answers WHERE record_id = c.id)))
)";

// Puts the common table expressions in front, so that the select can read `scheduled` like a
// table. Callers pass c_str() of the returned temporary, which lives until the statement's
// constructor has returned; SQLite keeps its own copy of the text.
std::string scheduledQuery(const char* select)
{
    return ScheduledSentences + std::string(select);
}

fsrs::Grade gradeOf(bool right)
{
    return right ? fsrs::Grade::Good : fsrs::Grade::Again;
}

// Writes record states, one statement for them all.
class StateWriter {
public:
    // The statement refers to the connection, which must outlive the writer.
    explicit StateWriter(SqliteConnection& connection)
        : upsert_(connection, "INSERT OR REPLACE INTO review_states(record_id, stability, difficulty, "
                              "last_review_day, due_day) VALUES(?1, ?2, ?3, ?4, ?5)")
    {
    }

    // Binds all five parameters each time, because run() clears them; one writer can therefore
    // serve any number of records.
    void write(int64_t recordId, const ReviewState& state)
    {
        upsert_.bind(1, recordId).bind(2, state.memory.stability).bind(3, state.memory.difficulty);
        upsert_.bind(4, state.lastReviewDay).bind(5, state.dueDay);
        upsert_.run();
    }

private:
    SqliteStatement upsert_;
};

} // namespace

ReviewState reviewed(const std::optional<ReviewState>& before, int64_t day, bool right,
                     const fsrs::Scheduler& scheduler)
{
    // Without a state there are no elapsed days to weigh, so the answer alone sets the memory. An
    // interval of 3 days on day 100 makes the record due on day 103.
    if (!before) {
        const fsrs::MemoryState memory = fsrs::firstReview(gradeOf(right));
        return {memory, day, day + scheduler.intervalDays(memory.stability)};
    }
    // A clock set back, or a time zone further west, gives a day before the
    // last review: the answer then counts on that day, as a second review of
    // it. Stability never falls with a right answer, so its due day never
    // comes sooner.
    const int64_t reviewDay = std::max(day, before->lastReviewDay);
    // Since reviewDay is never before the last review, the elapsed days are never negative; a
    // second answer on the same day passes 0.
    const fsrs::MemoryState memory =
        fsrs::nextReview(before->memory, reviewDay - before->lastReviewDay, gradeOf(right));
    return {memory, reviewDay, reviewDay + scheduler.intervalDays(memory.stability)};
}

// Reads the stored state, moves it on with reviewed() and writes it back. The caller's transaction
// keeps another program from changing the row between the read and the write.
void ReviewStates::answer(int64_t recordId, int64_t day, bool right)
{
    SqliteStatement query(connection_, "SELECT stability, difficulty, last_review_day FROM review_states "
                                       "WHERE record_id = ?1");
    query.bind(1, recordId);
    std::optional<ReviewState> before;
    // The due day is left at 0 because reviewed() does not read it; it works out a new one from
    // the last review day.
    if (query.step())
        before = ReviewState{{query.real(0), query.real(1)}, query.integer(2), 0};
    StateWriter(connection_).write(recordId, reviewed(before, day, right, fsrs::Scheduler(retention())));
}

// Replays each record's answers through reviewed(). Ordering by record and then id keeps a
// record's answers together, so one running state is enough, written when the next record begins.
// Answers of records 1, 1, 2 write record 1 at the third row and record 2 after the loop.
void ReviewStates::rebuildFromAnswers()
{
    connection_.execute("DELETE FROM review_states");
    const fsrs::Scheduler scheduler(retention());
    StateWriter states(connection_);
    SqliteStatement answers(connection_, "SELECT record_id, answered_at, right FROM answers ORDER BY record_id, id");
    int64_t recordId = 0;
    std::optional<ReviewState> state;
    while (answers.step()) {
        // The state is empty at the first row, so the initial recordId of 0 is never written.
        if (state && answers.integer(0) != recordId) {
            states.write(recordId, *state);
            state.reset();
        }
        recordId = answers.integer(0);
        // The days are derived again from the stored moments, in the time zone in force while the
        // rebuild runs.
        state = reviewed(state, review_days::dayOf(answers.integer(1)), answers.integer(2) != 0, scheduler);
    }
    // The last record has no following row to trigger its write. Without any answers there is
    // nothing to write.
    if (state)
        states.write(recordId, *state);
}

double ReviewStates::retention()
{
    SqliteStatement query(connection_, "SELECT desired_retention FROM review_schedule");
    if (!query.step())
        throw HistoryError("no desired retention in the history");
    return query.real(0);
}

// Each due day is computed afresh from the last review day and the stability, not shifted from the
// old one, so repeated changes do not add up. A record last reviewed on day 100 with a new
// interval of 8 becomes due on day 108, whatever was stored before.
void ReviewStates::setRetention(double retention)
{
    SqliteStatement stored(connection_, "UPDATE review_schedule SET desired_retention = ?1");
    stored.bind(1, retention).run();
    const fsrs::Scheduler scheduler(retention);
    SqliteStatement states(connection_, "SELECT record_id, stability, last_review_day FROM review_states");
    SqliteStatement update(connection_, "UPDATE review_states SET due_day = ?2 WHERE record_id = ?1");
    // The update changes only due_day, which the scan still running does not read.
    while (states.step()) {
        update.bind(1, states.integer(0)).bind(2, states.integer(2) + scheduler.intervalDays(states.real(1)));
        update.run();
    }
}

std::vector<DueRecord> ReviewStates::due(int64_t today)
{
    // The record id as the last sort key gives the same order on each call when due day and last
    // review day are equal.
    SqliteStatement query(connection_, scheduledQuery(R"(
        SELECT f.path, r.number, r.lines, d.due_day
        FROM scheduled d JOIN records r ON r.id = d.record_id JOIN files f ON f.id = r.file_id
        WHERE d.due_day <= ?1
        ORDER BY d.due_day, d.last_review_day, d.record_id)")
                                           .c_str());
    query.bind(1, today);
    std::vector<DueRecord> due;
    while (query.step())
        due.push_back({query.bytes(0), static_cast<int32_t>(query.integer(1)), splitRecordLines(query.bytes(2)),
                       query.integer(3)});
    return due;
}

int64_t ReviewStates::dueCount(int64_t today)
{
    // Must keep the same due-day test on `scheduled` as due(), or the count and the list drift
    // apart.
    SqliteStatement query(connection_, scheduledQuery("SELECT COUNT(*) FROM scheduled WHERE due_day <= ?1").c_str());
    query.bind(1, today);
    return query.runForInteger();
}

std::optional<int64_t> ReviewStates::firstDueDay()
{
    // Sorting with LIMIT 1 gives no row when nothing is scheduled, which becomes nullopt;
    // MIN(due_day) would give one row holding NULL instead.
    SqliteStatement query(connection_,
                          scheduledQuery("SELECT due_day FROM scheduled ORDER BY due_day LIMIT 1").c_str());
    if (!query.step())
        return std::nullopt;
    return query.integer(0);
}

ReviewOutlook ReviewStates::outlook(const std::string& file, int64_t today)
{
    // For a path not in the history the inner select is NULL, which equals no file_id, so the
    // outlook stays at zero records.
    SqliteStatement query(connection_, scheduledQuery(R"(
        SELECT d.stability, d.last_review_day, d.due_day
        FROM scheduled d JOIN records r ON r.id = d.record_id
        WHERE r.file_id = (SELECT id FROM files WHERE path = ?1))")
                                           .c_str());
    query.bind(1, file);
    ReviewOutlook outlook;
    // Sized before any row is read, so callers find OutlookDays entries even for a file without
    // records.
    outlook.duePerDay.assign(OutlookDays, 0);
    double recallSum = 0;
    while (query.step()) {
        ++outlook.records;
        // The difficulty is left at 0: in FSRS the chance of recall depends on stability and
        // elapsed days alone.
        const fsrs::MemoryState memory{query.real(0), 0};
        recallSum += fsrs::retrievability(memory, static_cast<double>(review_days::elapsed(query.integer(1), today)));
        // With today 100, a record due on day 95 counts at 0 and one due on day 103 at 3. One due
        // on day 130 falls outside the 30 entries, yet still counts in the records and the mean,
        // so the entries may add up to less than the records.
        const int64_t daysAhead = std::max<int64_t>(0, query.integer(2) - today);
        if (daysAhead < OutlookDays)
            ++outlook.duePerDay[static_cast<size_t>(daysAhead)];
    }
    if (outlook.records)
        outlook.predictedRecall = recallSum / static_cast<double>(outlook.records);
    return outlook;
}
