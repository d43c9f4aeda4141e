// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/cp932.h"
#include "history/history_outbox.h"
#include "history/history_schema.h"
#include "history/history_store.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string FileA = "/lessons/unit1.plv";
const std::string FileB = "/lessons/unit2.plv";

// A record whose English line is the given one; its other lines tell records apart.
std::vector<std::string> recordOf(const std::string& english)
{
    // Eleven lines, as one record has. The voice name is turned into CP932, where 表 ends in the
    // byte 0x5C, an ASCII backslash, so a store that treated the lines as UTF-8 or escaped them
    // would not give them back whole. The last line is the first three bytes of the sentence:
    // "One." gives "One".
    return {cp932::fromUtf8("表示する/v.ogg"), english, "a", "b", "", "", "", "", "", ".", english.substr(0, 3)};
}

AnsweredQuestion answerTo(const std::string& file, const std::string& english, bool right, int64_t atMs)
{
    // The record number is fixed at 1 and the time taken at 2.5 seconds, so two answers add up to
    // 5.0 in the totals. A right answer repeats the English line as what was typed.
    return {atMs, file, 1, recordOf(english), english, right, right ? english : "wrong", 2.5};
}

// Reads one integer from the file through a connection of its own.
int64_t readInteger(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // -1 stands for no row as well as for a statement that could not be prepared: the pointer then
    // stays null, and SQLite answers a step on null with an error code, not a row.
    const int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    // Closing comes after finalizing, because sqlite3_close refuses to close a connection that
    // still has an open statement.
    sqlite3_close(db);
    return value;
}

class HistoryStoreTest : public testing::Test {
protected:
    // Declared before path, which is built from it; members are initialised in the order they are
    // declared.
    ScopedTempDir folder;
    std::string path = folder.file("data/plivor/history.sqlite");
};

TEST_F(HistoryStoreTest, KeepsAnswersAndDrillEndsPerFile)
{
    HistoryStore store(path);
    store.recordAnswer(answerTo(FileA, "One.", true, 1000));
    store.recordAnswer(answerTo(FileA, "Two.", false, 2000));
    store.recordDrillEnd({3000, FileA, 2, 1, 50});
    store.recordAnswer(answerTo(FileB, "Three.", true, 4000));
    store.recordDrillEnd({5000, FileB, 1, 1, 100});
    // This second end for FileA, at 6000, is later than FileB's at 5000 and so puts FileA first
    // again in files(). Without it FileB would lead.
    store.recordDrillEnd({6000, FileA, 2, 2, 100});

    EXPECT_EQ(store.files(), (std::vector<std::string>{FileA, FileB})); // used last first
    // Drill results run oldest first, the opposite of files().
    const std::vector<DrillResult> drills = store.drillResults(FileA);
    ASSERT_EQ(drills.size(), 2u);
    EXPECT_EQ(drills[0].endedAtMs, 3000);
    EXPECT_EQ(drills[0].percent, 50);
    EXPECT_EQ(drills[1].endedAtMs, 6000);
    EXPECT_EQ(drills[1].percent, 100);

    const FileTotals totals = store.totals(FileA);
    EXPECT_EQ(totals.drills, 2);
    // Answers are counted from recordAnswer alone. The two drill ends of FileA name two questions
    // each, yet only two answers were recorded, so the total is 2 and not 4.
    EXPECT_EQ(totals.answers, 2);
    EXPECT_EQ(totals.rightAnswers, 1);
    EXPECT_DOUBLE_EQ(totals.seconds, 5.0);
    // A file without history gives zeros, not an error.
    EXPECT_EQ(store.totals("/never/drilled.plv").answers, 0);
}

TEST_F(HistoryStoreTest, MostMissedComesFirstThenTheWorseRateThenTheLatest)
{
    HistoryStore store(path);
    struct Answer {
        const char* english;
        bool right;
        int64_t atMs;
    };
    // Twice wrong of three; twice wrong of two; once wrong (twice, the later
    // first); never wrong; and another file's record wrong three times.
    const Answer answers[] = {{"Thrice.", false, 1}, {"Thrice.", false, 2}, {"Thrice.", true, 3},
                              {"Twice.", false, 4},  {"Twice.", false, 5},  {"Early.", false, 6},
                              {"Late.", false, 9},   {"Right.", true, 7},   {"Right.", true, 8}};
    for (const Answer& answer : answers)
        store.recordAnswer(answerTo(FileA, answer.english, answer.right, answer.atMs));
    // Three misses would head the list if records were not kept apart by file.
    for (int64_t at : {10, 11, 12})
        store.recordAnswer(answerTo(FileB, "Elsewhere.", false, at));

    const std::vector<MissedRecord> missed = store.mostMissed(FileA, 10);
    std::vector<std::string> order;
    for (const MissedRecord& record : missed)
        order.push_back(record.english);
    // "Twice." and "Thrice." were both missed twice, but 2 of 2 is a worse rate than 2 of 3.
    // "Late." and "Early." tie at 1 of 1, so the miss at 9 goes before the one at 6. "Right." is
    // left out, having no miss.
    EXPECT_EQ(order, (std::vector<std::string>{"Twice.", "Thrice.", "Late.", "Early."}));
    EXPECT_EQ(missed[1].timesWrong, 2);
    EXPECT_EQ(missed[1].timesAsked, 3);
    // The time of the last miss, not of the last answer: "Thrice." was answered right at 3.
    EXPECT_EQ(missed[1].lastWrongAtMs, 2);
    EXPECT_EQ(missed[1].record, recordOf("Thrice.")); // the lines byte for byte, voice name and all
    EXPECT_EQ(store.mostMissed(FileA, 2).size(), 2u);
}

TEST_F(HistoryStoreTest, IsVersionedInWriteAheadLogMode)
{
    {
        // The inner scope closes the store before other connections look at the file.
        HistoryStore store(path);
    }
    EXPECT_EQ(readInteger(path, "PRAGMA user_version"), HistoryStore::SchemaVersion);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* mode = nullptr;
    // Write-ahead logging is stored in the database file itself, so a plain connection that sets
    // no mode still reports it.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
    sqlite3_step(mode);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // The text from sqlite3_column_text belongs to the statement, so it is compared before this
    // call frees it.
    sqlite3_finalize(mode);
    // A later version's file is refused as it stands.
    sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // 7 has to stay above HistoryStore::SchemaVersion for the refusal to be tested; raise it when
    // the schema gets that far.
    EXPECT_THROW(HistoryStore{path}, HistoryError);
    EXPECT_EQ(readInteger(path, "PRAGMA user_version"), 7);
}

TEST_F(HistoryStoreTest, AnOlderHistoryGainsTheOutboxAndKeepsItsAnswers)
{
    // A history as the program wrote it before the class: the steps before the outbox's.
    constexpr int OutboxStep = 3;
    {
        std::vector<SchemaStep> older = historySchemaSteps();
        // The steps end with the current version. Dropping those from 3 on leaves a history at
        // version 2, which the check after this block confirms.
        ASSERT_EQ(older.back().version, HistoryStore::SchemaVersion);
        std::erase_if(older, [](const SchemaStep& step) { return step.version >= OutboxStep; });
        // No HistoryStore is at work here to make the folder, and SQLite does not create missing
        // folders.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        SqliteConnection connection(path, true, 1000);
        migrateHistory(connection, path, older);
        // Written as plain SQL, since opening a HistoryStore would already upgrade the file. The
        // path is cast to a BLOB because SQLite never treats a TEXT value as equal to a BLOB, and
        // totals() below has to find this row by its path.
        connection.execute("INSERT INTO files(id, path, last_used_at) VALUES(1, CAST('unit1.plv' AS BLOB), 5);"
                           "INSERT INTO records(id, file_id, lines, english, number) VALUES(1, 1, 'lines', 'Hi.', 1);"
                           "INSERT INTO answers(record_id, answered_at, record_number, right, answer, seconds) "
                           "VALUES(1, 5, 1, 1, 'Hi.', 2.0)");
    }
    ASSERT_EQ(readInteger(path, "PRAGMA user_version"), OutboxStep - 1);
    {
        // Opening the store is what runs the missing steps; the old answer must still be counted
        // afterwards.
        HistoryStore store(path);
        EXPECT_EQ(store.totals("unit1.plv").answers, 1);
        store.recordAnswer(answerTo(FileA, "Sent.", true, 10), Sending::ToClass);
        store.recordAnswer(answerTo(FileA, "Kept here.", true, 11));
    }
    EXPECT_EQ(readInteger(path, "PRAGMA user_version"), HistoryStore::SchemaVersion);
    HistoryOutbox outbox(path);
    const std::vector<OutboxEntry> waiting = outbox.oldest(10);
    // Only the answer recorded with Sending::ToClass waits in the outbox. The one recorded without
    // that argument stays in the history alone, and the answer from before the upgrade is not
    // queued either.
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(std::get<AnsweredQuestion>(waiting[0].event).english, "Sent.");
}

TEST_F(HistoryStoreTest, RefusesWhatItCannotUseAndLeavesItAsItIs)
{
    const std::string damaged = folder.file("damaged.sqlite");
    // The file needs content to count as damaged: SQLite takes an empty file for a new database.
    // Opening this one succeeds at first, and the error comes only when its header is read.
    const std::string garbage(5000, 'x');
    writeBytes(damaged, garbage);
    // An ordinary file where the second case needs a folder, so the system reports that it is not
    // a directory.
    writeBytes(folder.file("plain-file"), "");
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {damaged, "file is not a database"},
        {folder.file("plain-file/history.sqlite"), "Not a directory"},
    };
    for (const Case& unusable : cases) {
        SCOPED_TRACE(unusable.path);
        try {
            HistoryStore store(unusable.path);
            ADD_FAILURE() << "opened";
        } catch (const HistoryError& failure) {
            EXPECT_NE(std::string(failure.what()).find(unusable.reason), std::string::npos) << failure.what();
        }
    }
    // The refusal must not overwrite or repair the user's file.
    EXPECT_EQ(readBytes(damaged), garbage);
}

TEST_F(HistoryStoreTest, SaysInJapaneseWhatSqlitesOwnTextMeans)
{
    writeBytes(folder.file("damaged.sqlite"), std::string(5000, 'x'));
    try {
        HistoryStore store(folder.file("damaged.sqlite"));
        ADD_FAILURE() << "opened";
    } catch (const HistoryError& failure) {
        // The whole message is compared: the path, the Japanese sentence for a database that
        // cannot be read or written, then SQLite's own words in brackets.
        EXPECT_EQ(std::string(failure.what()),
                  folder.file("damaged.sqlite") + ": データベースを読み書きできません (file is not a database)");
    }
}

// The mode bits of a file or folder, as ls shows them in octal.
unsigned modeOf(const std::string& path)
{
    struct stat info {};
    // The mask drops the file type and keeps the permission bits. A missing file gives 0, which
    // equals none of the modes expected below.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(HistoryStoreTest, IsReadableByItsOwnerOnlyAlsoWhenAnEarlierVersionMadeItOpen)
{
    const std::string plivorFolder = folder.file("data/plivor");
    const std::vector<std::string> files{path, path + "-wal", path + "-shm"};
    // With this umask new folders get 0777 less 022, which is 0755, and new files 0666 less 022,
    // which is 0644. The stricter modes checked below must therefore come from the store.
    const mode_t umaskBefore = ::umask(022);
    for (const bool earlierVersion : {false, true}) {
        SCOPED_TRACE(earlierVersion ? "made open by an earlier version" : "made now");
        std::filesystem::remove_all(plivorFolder);
        if (earlierVersion) {
            std::filesystem::create_directories(plivorFolder);
            for (const std::string& file : files)
                writeBytes(file, "");
            ASSERT_EQ(modeOf(plivorFolder), 0755u);
            ASSERT_EQ(modeOf(path), 0644u);
        }
        HistoryStore store(path);
        // The write brings the -wal and -shm files into use. The store stays open during the
        // checks because SQLite removes both when the last connection closes.
        store.recordAnswer(answerTo(FileA, "One.", true, 1000));
        EXPECT_EQ(modeOf(plivorFolder), 0700u);
        for (const std::string& file : files) {
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            EXPECT_EQ(modeOf(file), 0600u) << file;
        }
        EXPECT_EQ(modeOf(folder.file("data")), 0755u) << "only the program's own folder is closed";
    }
    ::umask(umaskBefore);
}

TEST_F(HistoryStoreTest, TwoProgramsRecordAtOnceWithoutLosingAnAnswer)
{
    {
        // The schema is made before the fork, so the two processes compete over answers only. The
        // store is also closed by then, since an SQLite connection must not be carried across a
        // fork.
        HistoryStore store(path);
    }
    constexpr int Answers = 150;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A second program: its own connection, its own file.
        try {
            HistoryStore store(path);
            for (int i = 0; i < Answers; ++i)
                store.recordAnswer(answerTo(FileB, "Child " + std::to_string(i) + ".", false, i));
        } catch (...) {
            _exit(1);
        }
        // _exit ends the child without unwinding the stack or running exit handlers. A normal
        // return would delete the shared temporary folder under the parent and go on with the
        // remaining tests a second time.
        _exit(0);
    }
    HistoryStore store(path);
    for (int i = 0; i < Answers; ++i)
        store.recordAnswer(answerTo(FileA, "Parent " + std::to_string(i) + ".", false, i));
    int status = 0;
    // The totals are read only after the child has ended, so all its answers are in. Its exit code
    // is 1 if the store threw, for instance on a locked database.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(store.totals(FileA).answers, Answers);
    EXPECT_EQ(store.totals(FileB).answers, Answers);
}

} // namespace
