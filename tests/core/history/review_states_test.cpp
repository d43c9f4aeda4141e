// SPDX-License-Identifier: GPL-3.0-or-later
// Review states in the history: kept with every answer, read as due lists and
// outlooks, rebuilt from the answers of a version-1 history.
#include "history/history_schema.h"
#include "history/history_store.h"
#include "history/review_days.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const std::string FileA = "/lessons/unit1.plv";
const std::string FileB = "/lessons/unit2.plv";

std::vector<std::string> recordOf(const std::string& english)
{
    return {"Japanese/v.ogg", english, "a", "b", "", "", "", "", "", ".", "I"};
}

AnsweredQuestion answerTo(const std::string& file, const std::string& english, bool right, int64_t atMs)
{
    return {atMs, file, 3, recordOf(english), english, right, english, 2.0};
}

// Every row the query gives, its columns as text joined by "|".
std::vector<std::string> rowsOf(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &query, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::vector<std::string> rows;
    while (sqlite3_step(query) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(query); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
            row += (column ? "|" : "") + std::string(text ? text : "NULL");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> englishOf(const std::vector<DueRecord>& due)
{
    std::vector<std::string> english;
    for (const DueRecord& record : due)
        english.push_back(record.record.at(1));
    return english;
}

class ReviewStatesTest : public testing::Test {
protected:
    int64_t dayOf(int month, int day) const { return review_days::dayOf(localMs(2027, month, day, 12)); }

    ScopedTimeZone tokyo{"Asia/Tokyo"};
    ScopedTempDir folder;
    std::string path = folder.file("history.sqlite");
};

TEST_F(ReviewStatesTest, AWrongAnswerIsDueTheNextDayRightOnesLaterAndAllWithinThirtyDays)
{
    HistoryStore store(path);
    store.recordAnswer(answerTo(FileA, "Wrong.", false, localMs(2027, 1, 14, 20)));
    store.recordAnswer(answerTo(FileA, "Right.", true, localMs(2027, 1, 14, 20, 1)));
    store.recordAnswer(answerTo(FileB, "Also right.", true, localMs(2027, 1, 14, 20, 2)));

    EXPECT_TRUE(store.reviews().due(dayOf(1, 14)).empty());
    EXPECT_EQ(englishOf(store.reviews().due(dayOf(1, 15))), (std::vector<std::string>{"Wrong."}));
    EXPECT_EQ(store.reviews().due(dayOf(2, 13)).size(), 3u);
    EXPECT_EQ(store.reviews().firstDueDay(), dayOf(1, 15));

    const DueRecord due = store.reviews().due(dayOf(1, 15)).at(0);
    EXPECT_EQ(due.file, FileA);
    EXPECT_EQ(due.recordNumber, 3);
    EXPECT_EQ(due.dueDay, dayOf(1, 15));
    EXPECT_EQ(due.record, recordOf("Wrong.")); // the stored lines, voice name and all
}

TEST_F(ReviewStatesTest, ASessionAfterMidnightBelongsToTheDayBefore)
{
    HistoryStore store(path);
    store.recordAnswer(answerTo(FileA, "Late.", false, localMs(2027, 1, 14, 22)));
    // The retry at 01:30 is a second answer on the 14th: the record stays due
    // on the 15th, from 04:00 on.
    store.recordAnswer(answerTo(FileA, "Late.", true, localMs(2027, 1, 15, 1, 30)));
    EXPECT_EQ(rowsOf(path, "SELECT last_review_day, due_day FROM review_states"),
              (std::vector<std::string>{std::to_string(dayOf(1, 14)) + "|" + std::to_string(dayOf(1, 15))}));
    EXPECT_TRUE(store.reviews().due(review_days::dayOf(localMs(2027, 1, 15, 3, 59))).empty());
    EXPECT_EQ(store.reviews().due(review_days::dayOf(localMs(2027, 1, 15, 4))).size(), 1u);
}

TEST_F(ReviewStatesTest, TheDueListTakesTheMostOverdueFirstAcrossFiles)
{
    HistoryStore store(path);
    // Wrong answers on three days (each due the day after), one file after another.
    store.recordAnswer(answerTo(FileA, "Tenth.", false, localMs(2027, 1, 10, 20)));
    store.recordAnswer(answerTo(FileB, "Eighth.", false, localMs(2027, 1, 8, 20)));
    store.recordAnswer(answerTo(FileA, "Twelfth.", false, localMs(2027, 1, 12, 20)));
    store.recordAnswer(answerTo(FileB, "Not yet.", true, localMs(2027, 1, 12, 20)));

    EXPECT_EQ(englishOf(store.reviews().due(dayOf(1, 13))),
              (std::vector<std::string>{"Eighth.", "Tenth.", "Twelfth."}));
    EXPECT_EQ(store.reviews().dueCount(dayOf(1, 13)), 3);
    EXPECT_EQ(store.reviews().dueCount(dayOf(1, 10)), 1);
}

TEST_F(ReviewStatesTest, TheOutlookCountsTheNextThirtyDaysAndPredictsRecall)
{
    HistoryStore store(path);
    store.recordAnswer(answerTo(FileA, "Overdue.", false, localMs(2027, 1, 1, 20)));
    store.recordAnswer(answerTo(FileA, "Wrong today.", false, localMs(2027, 1, 14, 20)));
    store.recordAnswer(answerTo(FileA, "Right today.", true, localMs(2027, 1, 14, 20)));
    store.recordAnswer(answerTo(FileB, "Other file.", false, localMs(2027, 1, 14, 20)));

    const ReviewOutlook outlook = store.reviews().outlook(FileA, dayOf(1, 15));
    EXPECT_EQ(outlook.records, 3);
    ASSERT_EQ(outlook.duePerDay.size(), static_cast<size_t>(ReviewStates::OutlookDays));
    EXPECT_EQ(outlook.duePerDay[0], 2); // the one overdue and the one wrong yesterday
    EXPECT_EQ(outlook.duePerDay[1], 1); // right yesterday: two days after
    // Each chance of recall today, averaged: after a day, 13 days, a day.
    const double expected = (fsrs::retrievability(fsrs::firstReview(fsrs::Grade::Again), 14)
                             + fsrs::retrievability(fsrs::firstReview(fsrs::Grade::Again), 1)
                             + fsrs::retrievability(fsrs::firstReview(fsrs::Grade::Good), 1))
                            / 3;
    EXPECT_NEAR(outlook.predictedRecall, expected, 1e-12);
    EXPECT_GT(outlook.predictedRecall, 0.5);
    EXPECT_LT(outlook.predictedRecall, 0.9);

    const ReviewOutlook none = store.reviews().outlook("/never/drilled.plv", dayOf(1, 15));
    EXPECT_EQ(none.records, 0);
    EXPECT_EQ(none.predictedRecall, 0);

    // The most-missed table carries each record's due day.
    const std::vector<MissedRecord> missed = store.mostMissed(FileA, 10);
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_EQ(missed[0].dueDay, dayOf(1, 15));
}

TEST_F(ReviewStatesTest, TheDueDaysFollowTheRetentionAndTheFileRemembersIt)
{
    {
        HistoryStore store(path);
        for (int day = 1; day <= 4; ++day)
            store.recordAnswer(answerTo(FileA, "Known.", true, localMs(2027, 1, day, 20)));
    }
    auto dueDay = [this] { return std::stoll(rowsOf(path, "SELECT due_day FROM review_states").at(0)); };
    const int64_t atNinety = dueDay();
    {
        HistoryStore store(path, 0.97);
        EXPECT_LT(dueDay(), atNinety);
        store.setRetention(0.70);
        EXPECT_GT(dueDay(), atNinety);
        store.recordAnswer(answerTo(FileA, "Known.", true, localMs(2027, 1, 5, 20)));
        EXPECT_EQ(store.reviews().retention(), 0.70);
    }
    EXPECT_EQ(rowsOf(path, "SELECT desired_retention FROM review_schedule"), (std::vector<std::string>{"0.7"}));
    HistoryStore reopened(path, 0.90);
    const int64_t lastDay = dayOf(1, 5);
    const std::string stability = rowsOf(path, "SELECT stability FROM review_states").at(0);
    EXPECT_EQ(dueDay(), lastDay + fsrs::Scheduler(0.90).intervalDays(std::stod(stability)));
}

// A clock set back or a flight west gives a day before the sentence's last
// review: the answer counts on that last day, so the schedule never goes back.
TEST_F(ReviewStatesTest, AnAnswerOnAnEarlierDayThanTheLastReviewCountsOnTheLastReviewDay)
{
    struct Case {
        const char* what;
        const char* zone; // of the answer on the earlier day
        int64_t atMs; // its moment
        bool right;
    };
    const int64_t lastReviewMs = localMs(2027, 3, 3, 10);
    const std::vector<Case> cases = {
        {"clock set back to 02-20, right", "Asia/Tokyo", localMs(2027, 2, 20, 12), true},
        {"clock set back to 02-20, wrong", "Asia/Tokyo", localMs(2027, 2, 20, 12), false},
        {"three hours later in Los Angeles, right", "America/Los_Angeles", lastReviewMs + 3 * 3600 * 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string history = folder.file(std::string(c.what) + ".sqlite");
        HistoryStore store(history);
        auto stateColumn = [&history](const std::string& column) {
            return rowsOf(history, ("SELECT " + column + " FROM review_states").c_str()).at(0);
        };
        store.recordAnswer(answerTo(FileA, "Known.", true, localMs(2027, 3, 1, 12)));
        store.recordAnswer(answerTo(FileA, "Known.", true, lastReviewMs));
        ASSERT_EQ(stateColumn("due_day"), std::to_string(dayOf(3, 14)));
        const double stabilityBefore = std::stod(stateColumn("stability"));
        {
            const ScopedTimeZone zone(c.zone);
            store.recordAnswer(answerTo(FileA, "Known.", c.right, c.atMs));
        }
        EXPECT_EQ(stateColumn("last_review_day"), std::to_string(dayOf(3, 3)));
        const int64_t dueDay = std::stoll(stateColumn("due_day"));
        if (c.right) {
            EXPECT_EQ(dueDay, dayOf(3, 14));
            EXPECT_GE(std::stod(stateColumn("stability")), stabilityBefore);
        } else {
            EXPECT_GT(dueDay, dayOf(3, 3));
            EXPECT_LT(dueDay, dayOf(3, 14));
        }
    }
}

TEST_F(ReviewStatesTest, TheNextReviewAfterAClockSetBackCountsTheDaysFromTheLastOne)
{
    HistoryStore store(path);
    store.recordAnswer(answerTo(FileA, "Known.", true, localMs(2027, 3, 1, 12)));
    store.recordAnswer(answerTo(FileA, "Known.", true, localMs(2027, 3, 3, 10)));
    store.recordAnswer(answerTo(FileA, "Known.", true, localMs(2027, 2, 20, 12)));
    store.recordAnswer(answerTo(FileA, "Known.", true, localMs(2027, 3, 14, 12)));
    // Eleven days after the 3rd (stability 46.3), not 22 after the 20th of February (66.6).
    EXPECT_NEAR(std::stod(rowsOf(path, "SELECT stability FROM review_states").at(0)), 46.3, 0.05);
    EXPECT_EQ(rowsOf(path, "SELECT last_review_day FROM review_states").at(0), std::to_string(dayOf(3, 14)));
}

TEST(ReviewedState, ARightAnswerNeverBringsTheDueDayForwardAndTheLastReviewNeverGoesBack)
{
    // Review days in the order the answers came, with the clock going back and forth.
    struct Answer {
        int64_t day;
        bool right;
    };
    const std::vector<Answer> answers = {{100, true}, {102, true},  {101, true}, {90, true},  {113, true},
                                         {113, true}, {105, false}, {114, true}, {60, true},  {200, true},
                                         {150, true}, {150, false}, {199, true}, {400, true}, {399, false}};
    const fsrs::Scheduler scheduler;
    std::optional<ReviewState> state;
    for (const Answer& answer : answers) {
        SCOPED_TRACE("answer on day " + std::to_string(answer.day));
        const ReviewState next = reviewed(state, answer.day, answer.right, scheduler);
        if (state) {
            EXPECT_EQ(next.lastReviewDay, std::max(state->lastReviewDay, answer.day));
            if (answer.right) {
                EXPECT_GE(next.dueDay, state->dueDay);
            }
        }
        EXPECT_GT(next.dueDay, next.lastReviewDay);
        state = next;
    }
}

// The same sentence in the learner's sample and the class's copy of it is
// one sentence to review, from the file it was answered in last.
TEST_F(ReviewStatesTest, ASentenceInTwoFilesIsDueOnceFromTheFileAnsweredLast)
{
    const std::string sample = "/home/learner/plivor/samples/sample.plv";
    const std::string classCopy = "/home/learner/.local/share/plivor/class/sample.plv";
    HistoryStore store(path);
    store.recordAnswer(answerTo(sample, "Twice.", false, localMs(2027, 1, 10, 20)));
    // Other pieces, the same Japanese and English lines: the same sentence.
    std::vector<std::string> otherPieces = recordOf("Twice.");
    otherPieces[2] = "c";
    store.recordAnswer({localMs(2027, 1, 11, 20), FileB, 4, otherPieces, "Twice.", false, "", 1.0});
    store.recordAnswer(answerTo(classCopy, "Twice.", false, localMs(2027, 1, 12, 20)));
    // The same English line under another Japanese one, and another English line: two more sentences.
    std::vector<std::string> otherJapanese = recordOf("Twice.");
    otherJapanese[0] = "Another/w.ogg";
    store.recordAnswer({localMs(2027, 1, 9, 20), sample, 5, otherJapanese, "Twice.", false, "", 1.0});
    store.recordAnswer(answerTo(sample, "Once.", false, localMs(2027, 1, 9, 20)));

    const std::vector<DueRecord> due = store.reviews().due(dayOf(1, 13));
    std::vector<std::string> shown;
    for (const DueRecord& record : due)
        shown.push_back(record.file + " " + record.record.at(0) + " " + record.record.at(1));
    EXPECT_EQ(shown, (std::vector<std::string>{sample + " Another/w.ogg Twice.", sample + " Japanese/v.ogg Once.",
                                               classCopy + " Japanese/v.ogg Twice."}));
    EXPECT_EQ(store.reviews().dueCount(dayOf(1, 13)), 3);
    EXPECT_EQ(store.reviews().firstDueDay(), dayOf(1, 10));
    // Each file's outlook counts the sentences answered in it last.
    EXPECT_EQ(store.reviews().outlook(sample, dayOf(1, 13)).records, 2);
    EXPECT_EQ(store.reviews().outlook(classCopy, dayOf(1, 13)).records, 1);
    EXPECT_EQ(store.reviews().outlook(FileB, dayOf(1, 13)).records, 0);

    // Answered right in the class's copy, the sentence waits for that copy's
    // due day, although the sample's record is still overdue.
    store.recordAnswer(answerTo(classCopy, "Twice.", true, localMs(2027, 1, 13, 20)));
    store.recordAnswer(answerTo(sample, "Once.", true, localMs(2027, 1, 13, 20)));
    store.recordAnswer({localMs(2027, 1, 13, 20), sample, 5, otherJapanese, "Twice.", true, "", 1.0});
    EXPECT_TRUE(store.reviews().due(dayOf(1, 13)).empty());
    EXPECT_EQ(store.reviews().dueCount(dayOf(1, 13)), 0);
    const std::optional<int64_t> next = store.reviews().firstDueDay();
    ASSERT_TRUE(next);
    EXPECT_GT(*next, dayOf(1, 13));
    EXPECT_FALSE(store.reviews().due(*next).empty());
    // However late, each sentence comes once, as answered last.
    shown.clear();
    for (const DueRecord& record : store.reviews().due(*next + 1000))
        shown.push_back(record.file + " " + record.record.at(0) + " " + record.record.at(1));
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{classCopy + " Japanese/v.ogg Twice.", sample + " Another/w.ogg Twice.",
                                               sample + " Japanese/v.ogg Once."}));
}

// A copy of a history written by the program before review states.
class MigrationTest : public ReviewStatesTest {
protected:
    MigrationTest() { std::filesystem::copy_file(PLIVOR_HISTORY_V1, path); }

    static constexpr const char* AnswersAndDrills =
        "SELECT 'answer', a.id, a.answered_at, f.path, r.lines, a.record_number, a.right, a.answer, a.seconds "
        "FROM answers a JOIN records r ON r.id = a.record_id JOIN files f ON f.id = r.file_id "
        "UNION ALL SELECT 'drill', d.id, d.ended_at, f.path, '', d.asked, d.right, d.percent, '' "
        "FROM drills d JOIN files f ON f.id = d.file_id ORDER BY 1, 2";
    static constexpr const char* States =
        "SELECT f.path, r.lines, s.stability, s.difficulty, s.last_review_day, s.due_day "
        "FROM review_states s JOIN records r ON r.id = s.record_id JOIN files f ON f.id = r.file_id ORDER BY 1, 2";
};

TEST_F(MigrationTest, AVersionOneHistoryKeepsEveryAnswerAndGainsTheStatesItsAnswersGive)
{
    const std::vector<std::string> before = rowsOf(path, AnswersAndDrills);
    ASSERT_EQ(before.size(), 32u);
    ASSERT_EQ(rowsOf(path, "PRAGMA user_version"), (std::vector<std::string>{"1"}));
    {
        HistoryStore store(path);
        // Answered wrong on the 14th (Tokyo time): unit 1's records 3 and 5, unit 2's 1 and 2;
        // unit 1's record 4, right that day after three misses, is still remembered for under a day.
        // Unit 2 holds unit 1's first three sentences, answered in unit 1 after it: they are unit 1's.
        std::vector<std::string> due;
        for (const DueRecord& record : store.reviews().due(dayOf(1, 15)))
            due.push_back(record.file + " " + std::to_string(record.recordNumber));
        std::sort(due.begin(), due.end());
        EXPECT_EQ(due,
                  (std::vector<std::string>{"/lessons/unit1.plv 3", "/lessons/unit1.plv 4", "/lessons/unit1.plv 5"}));
        EXPECT_EQ(store.reviews().due(dayOf(2, 13)).size(), 5u);
    }
    EXPECT_EQ(rowsOf(path, "PRAGMA user_version"),
              (std::vector<std::string>{std::to_string(HistoryStore::SchemaVersion)}));
    EXPECT_EQ(rowsOf(path, AnswersAndDrills), before);

    // The same answers written one by one into a new history give the same states.
    const std::string live = folder.file("live.sqlite");
    {
        HistoryStore store(live);
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT a.answered_at, f.path, r.lines, a.right FROM answers a "
                           "JOIN records r ON r.id = a.record_id JOIN files f ON f.id = r.file_id ORDER BY a.id",
                           -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) {
            const std::vector<std::string> lines =
                splitRecordLines(reinterpret_cast<const char*>(sqlite3_column_text(query, 2)));
            store.recordAnswer({sqlite3_column_int64(query, 0),
                                reinterpret_cast<const char*>(sqlite3_column_text(query, 1)), 1, lines, lines[1],
                                sqlite3_column_int(query, 3) != 0, "", 1.0});
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
    }
    EXPECT_EQ(rowsOf(path, States), rowsOf(live, States));
    EXPECT_EQ(rowsOf(path, States).size(), 8u);
}

TEST_F(MigrationTest, AMigrationThatFailsLeavesTheFileAsItWas)
{
    const std::string original = readBytes(path);
    std::vector<SchemaStep> failing = historySchemaSteps();
    failing.push_back({failing.back().version + 1, [](SqliteConnection&) { throw HistoryError("disk gone"); }});
    {
        SqliteConnection connection(path, false, 1000);
        EXPECT_THROW(migrateHistory(connection, path, failing), HistoryError);
    }
    EXPECT_EQ(readBytes(path), original);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));

    // The file still opens and migrates.
    HistoryStore store(path);
    EXPECT_EQ(rowsOf(path, States).size(), 8u);
}

} // namespace
