// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_bench.h"

#include "history/history_schema.h"
#include "history/history_store.h"
#include "history/review_days.h"
#include "timing.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

// Together these give 100,000 records and as many answers; the names under which the figures are
// reported spell that number out, so the two must change together.
constexpr int kFiles = 100;
constexpr int kRecordsPerFile = 1000;
constexpr int kDaysBack = 60;
// The LL makes the product 64-bit. Multiplied by a number of days it outgrows 32 bits: 61 days are
// 5,270,400,000 ms.
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

// Taken from the system clock, not the steady one that times the runs, because the value is stored
// as a date and turned into a day by review_days::dayOf.
int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A history as the program wrote it before review states: 100 question files
// of 1,000 records, each record answered once on one of the last 60 days, one
// answer in four wrong. Each file has sentences of its own, but the last is the
// class's copy of the first: a thousand sentences are in two files.
void makeVersionOneHistory(const std::string& path)
{
    // SQLite creates a missing database file but not the folder it lies in.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SqliteConnection connection(path, true, 2000);
    connection.execute("PRAGMA journal_mode=WAL");
    // Only the first schema step is applied, so the later steps are left for HistoryStore to run
    // when benchReviews opens the file.
    migrateHistory(connection, path, {historySchemaSteps().front()});
    // One transaction holds all 200,100 inserts; without it SQLite would commit each row by itself
    // and building the history would take far longer.
    SqliteTransaction transaction(connection);
    SqliteStatement file(connection, "INSERT INTO files(id, path, last_used_at) VALUES(?1, ?2, ?3)");
    SqliteStatement record(connection, "INSERT INTO records(id, file_id, lines, english, number) "
                                       "VALUES(?1, ?2, ?3, ?4, ?5)");
    SqliteStatement answer(connection, "INSERT INTO answers(answered_at, record_id, record_number, right, answer, "
                                       "seconds) VALUES(?1, ?2, ?3, ?4, ?5, 4.5)");
    const int64_t now = nowMs();
    for (int f = 1; f <= kFiles; ++f) {
        file.bind(1, int64_t{f}).bind(2, "/lessons/unit" + std::to_string(f) + ".plv").bind(3, now).run();
        for (int n = 1; n <= kRecordsPerFile; ++n) {
            // Ids run on from file to file without gaps: record 1 of file 2 is 1 * 1000 + 1 =
            // 1001.
            const int64_t id = int64_t{f - 1} * kRecordsPerFile + n;
            // File 100 takes the number of file 1, so record 5 reads "1-5" in both while their
            // ids, 5 and 99,005, stay different.
            const std::string sentence = std::to_string(f == kFiles ? 1 : f) + "-" + std::to_string(n);
            const std::string english = "I run in the park every morning with " + sentence + " friends.";
            const std::vector<std::string> lines = {"Japanese " + sentence,
                                                    english,
                                                    "run",
                                                    "in",
                                                    "the",
                                                    "park",
                                                    "every",
                                                    "morning",
                                                    "with",
                                                    " friends.",
                                                    "I"};
            record.bind(1, id).bind(2, int64_t{f}).bind(3, joinRecordLines(lines)).bind(4, english);
            record.bind(5, int64_t{n}).run();
            const bool right = id % 4 != 0;
            answer.bind(1, now - (1 + id % (kDaysBack + 1)) * kDayMs).bind(2, id).bind(3, int64_t{n});
            answer.bind(4, int64_t{right}).bind(5, right ? english : std::string("I in run the park.")).run();
        }
    }
    transaction.commit();
}

// Every record's due day moved so that a tenth of them fall due today or
// earlier and the rest over the next 54 days, as in a history reviewed for a
// while rather than one just migrated.
void spreadDueDays(const std::string& path, int64_t today)
{
    // The review_states table is not in the first schema step's fixture to fill, so this runs only
    // after a HistoryStore has opened the file.
    SqliteConnection connection(path, false, 2000);
    // Remainders 0 to 5, six of sixty, give today - 5 to today; 6 to 59 give tomorrow to today +
    // 54. Record 65 is thus due today and record 66 tomorrow.
    SqliteStatement spread(connection, "UPDATE review_states SET due_day = ?1 - 5 + record_id % 60");
    spread.bind(1, today).run();
}

} // namespace

// The steps build on each other: the old history is written, its first opening is timed as the
// migration, the whole backlog is listed, and only then are the due days spread for the listing
// that has a target.
bool benchReviews(const std::string& folder)
{
    const std::string path = folder + "/reviews/history.sqlite";
    makeVersionOneHistory(path);
    double migrationWall = 0;
    // One opening is timed by both clocks: the inner call takes the wall time, the outer one the
    // thread's processor time. The store is gone when the lambda ends, so closing it is counted
    // too.
    const double migration = threadSecondsOf([&] { migrationWall = secondsOf([&] { HistoryStore store(path); }); });
    const int64_t today = review_days::dayOf(nowMs());

    size_t backlog = 0;
    double wholeBacklog = 0;
    {
        // This store lives only in its own block, so that it is closed before spreadDueDays writes
        // through a connection of its own.
        HistoryStore store(path);
        wholeBacklog = secondsOf([&] { backlog = store.reviews().due(today).size(); });
    }
    spreadDueDays(path, today);
    HistoryStore store(path);
    size_t due = 0;
    // Keeping the size outside the lambda gives the count that is reported and checked below.
    auto list = [&] { due = store.reviews().due(today).size(); };
    // The store has just been opened, so this run reads pages that the later ones find cached. It
    // is reported by itself and left out of the medians.
    const double firstList = secondsOf(list);
    list();
    std::vector<double> listTimes;
    std::vector<double> listWallTimes;
    // Seven runs leave one in the middle: median takes element 7 / 2 = 3 of the sorted times.
    for (int run = 0; run < 7; ++run)
        listTimes.push_back(threadSecondsOf([&] { listWallTimes.push_back(secondsOf(list)); }));

    reportValue("review: every record due after the migration", static_cast<double>(backlog), "");
    reportValue("review: all of them listed with their lines", milliseconds(wholeBacklog), "ms");
    reportValue("review: migration, wall time", migrationWall, "s");
    reportValue("review: records due once the due days are spread", static_cast<double>(due), "");
    reportValue("review: their first listing, before any page is cached", milliseconds(firstList), "ms");
    reportValue("review: their listing, wall time (median)", milliseconds(median(listWallTimes)), "ms");
    // An empty list would meet any time limit, so finding nothing due counts as a failure. The &=
    // below does not short-circuit, so both figures are printed even when the first one misses.
    bool ok = due > 0;
    ok &= reportFigure("review: migration of a version-1 history of 100,000 answers", migration, "s", 2.0);
    ok &= reportFigure("review: due list over 100,000 records, a tenth due (median)", milliseconds(median(listTimes)),
                       "ms", 50.0);
    return ok;
}
