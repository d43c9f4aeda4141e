// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/drill_fixture.h"
#include "history/history_access.h"
#include "history/history_outbox.h"
#include "history/history_recorder.h"
#include "history/history_store.h"
#include "history/review_days.h"
#include "history/review_drill.h"
#include "support/time_zone.h"

#include <filesystem>
#include <sqlite3.h>

namespace {

// One stored answer, as the answers table holds it.
struct StoredAnswer {
    int64_t recordNumber;
    bool right;
    std::string answer;
    double seconds;

    // Seconds are compared exactly too. The expected times, such as 2.5 and 0.25, are exact in
    // binary, so no tolerance is needed.
    bool operator==(const StoredAnswer&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredAnswer; failed comparisons then show the fields instead of raw bytes.
void PrintTo(const StoredAnswer& stored, std::ostream* out)
{
    *out << "{" << stored.recordNumber << ", " << stored.right << ", \"" << stored.answer << "\", " << stored.seconds
         << "}";
}

// Joins a recorder to the drill of DrillRules, with a clock the tests move by hand and a list that
// collects the reported failures.
class HistoryRecorderTest : public DrillRules {
protected:
    // Puts the next question at one moment and answers it at another.
    void poseAt(int64_t ms)
    {
        // The clock must be set before next(), since the moment the question is put is where its
        // seconds start.
        nowMs = ms;
        drill.next();
    }

    // Reads the table through a read-only connection of its own, so the tests see what has reached
    // the file and not what the recorder holds. Ordering by id gives the order of writing. A
    // history that cannot be opened yields an empty list.
    std::vector<StoredAnswer> storedAnswers() const
    {
        std::vector<StoredAnswer> stored;
        sqlite3* db = nullptr;
        sqlite3_open_v2(historyPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT record_number, right, answer, seconds FROM answers ORDER BY id", -1, &query,
                           nullptr);
        while (sqlite3_step(query) == SQLITE_ROW)
            stored.push_back({sqlite3_column_int64(query, 0), sqlite3_column_int(query, 1) != 0,
                              std::string(static_cast<const char*>(sqlite3_column_blob(query, 2)),
                                          static_cast<size_t>(sqlite3_column_bytes(query, 2))),
                              sqlite3_column_double(query, 3)});
        sqlite3_finalize(query);
        sqlite3_close(db);
        return stored;
    }

    // The history names a file by its absolute, normalized path, so the key depends on the working
    // directory.
    std::string fileKey() const { return std::filesystem::absolute("q.plv").lexically_normal().string(); }

    int64_t nowMs = 0;
    std::string historyPath = folder.file("data/history.sqlite");
    std::vector<std::string> reports;
    // Members are built in the order declared: access needs historyPath, and recorder needs
    // access, so this order must stay.
    HistoryAccess access{historyPath, [this](const std::string& reason) { reports.push_back(reason); }};
    HistoryRecorder recorder{drill, access, [this] { return nowMs; }};
};

TEST_F(HistoryRecorderTest, RecordsEveryAnswerWithItsSecondsAndTheDrillsEnd)
{
    openNumbered(3);
    poseAt(10'000);
    nowMs = 12'500;
    answerRight();
    poseAt(20'000);
    nowMs = 21'000;
    answerWrong();
    drill.reopen(); // Return: timed afresh from here
    // The wrong answer left the clock at 21,000, and reopening starts the timing there: 24,000
    // gives 3.0 seconds, not the 4.0 since the question was first put.
    nowMs = 24'000;
    answerRight();
    poseAt(30'000);
    nowMs = 30'250;
    answerRight();
    poseAt(40'000); // no question left: the drill ends

    EXPECT_EQ(storedAnswers(), (std::vector<StoredAnswer>{{1, true, "Answer 1 is right.", 2.5},
                                                          {2, false, "Answer is.", 1.0},
                                                          {2, true, "Answer 2 is right.", 3.0},
                                                          {3, true, "Answer 3 is right.", 0.25}}));
    HistoryStore store(historyPath);
    const std::vector<DrillResult> drills = store.drillResults(fileKey());
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].endedAtMs, 40'000);
    // The stored result must carry the same figures that the drill announced to its listener when
    // it ended.
    EXPECT_EQ(drills[0].asked, heard.ended.at(0).asked);
    EXPECT_EQ(drills[0].percent, heard.ended.at(0).percent);
    EXPECT_TRUE(reports.empty());
}

TEST_F(HistoryRecorderTest, ARetryRecordsTheFilesOwnRecordNumbers)
{
    openNumbered(3);
    // Records 2 and 3 are answered wrong, so the retry list holds two questions whose places
    // differ from their record numbers.
    for (bool right : {true, false, false}) {
        drill.next();
        right ? answerRight() : answerWrong();
    }
    drill.next(); // the end
    drill.retryWrongAnswers();
    for (int i = 0; i < 2; ++i) {
        drill.next();
        answerWrong();
    }
    const std::vector<StoredAnswer> stored = storedAnswers();
    // Three answers come from the first round and two from the retry, which makes indexes 3 and 4
    // the retry's.
    ASSERT_EQ(stored.size(), 5u);
    // Places 1 and 2 of the retry list are records 2 and 3 of the file.
    EXPECT_EQ(stored[3].recordNumber, 2);
    EXPECT_EQ(stored[4].recordNumber, 3);
}

TEST_F(HistoryRecorderTest, OffWritesNothingAndOnAgainWrites)
{
    recorder.setRecording(false);
    openNumbered(2);
    drill.next();
    answerRight();
    drill.next();
    answerWrong();
    drill.next();
    // The history lies inside this folder, so its absence shows that no database was even created
    // while recording was off.
    EXPECT_FALSE(std::filesystem::exists(folder.file("data")));

    recorder.setRecording(true);
    drill.next();
    answerRight();
    // Only the answer given since switching on is there; the two from before are not written
    // afterwards.
    EXPECT_EQ(storedAnswers().size(), 1u);
}

TEST_F(HistoryRecorderTest, AnUnusableHistoryIsReportedOnceAndTheDrillGoesOn)
{
    // A plain file with the folder's name keeps the history from being created, whatever
    // permissions the test runs with.
    writeBytes(folder.file("data"), "a file where the folder should be");
    openNumbered(3);
    for (bool right : {true, false, true}) {
        drill.next();
        right ? answerRight() : answerWrong();
    }
    drill.next();
    // Three answers and a drill end could not be stored, yet the failure is told once, not four
    // times.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(folder.file("data")), std::string::npos) << reports[0];
    ASSERT_EQ(heard.ended.size(), 1u);
    EXPECT_EQ(heard.ended[0].asked, 3);
    EXPECT_EQ(heard.ended[0].right, 2);
    EXPECT_EQ(heard.judged.size(), 3u);

    // Switched off and on, the history is tried again, and its failure told again.
    recorder.setRecording(false);
    recorder.setRecording(true);
    drill.next();
    answerRight();
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(HistoryRecorderTest, TodaysReviewDrillsTheDueRecordsOfEveryFileAndMovesTheirStates)
{
    // Both localMs and dayOf go by the local zone, so it must be set before the first of them is
    // called.
    const ScopedTimeZone tokyo("Asia/Tokyo");
    // Opens two records numbered from first, answers them in order and ends the drill with one
    // more next().
    auto drillFile = [this](const std::string& name, int first, const std::vector<bool>& rightAnswers) {
        open({numberedRecord(first), numberedRecord(first + 1)}, name);
        for (bool right : rightAnswers) {
            drill.next();
            right ? answerRight() : answerWrong();
        }
        drill.next();
    };
    nowMs = localMs(2027, 1, 14, 20);
    // Record 1 is wrong and 2 right here, then 3 right and 4 wrong in the second file, which
    // leaves 1 and 4 for the next day.
    drillFile("one.plv", 1, {false, true});
    drillFile("two.plv", 3, {true, false});
    auto openReview = [this](int64_t day) {
        std::vector<DrillRecord> records;
        access.use([&](HistoryStore& store) { records = recordsDueForReview(store, day); });
        // An empty list opens nothing, so the drill keeps its present file; the caller learns this
        // from the returned 0.
        if (!records.empty())
            drill.openReview("Review", records);
        return records.size();
    };
    auto answersTo = [this](const std::string& file) {
        int64_t answers = 0;
        access.use([&](HistoryStore& store) {
            answers = store.totals(std::filesystem::absolute(file).lexically_normal().string()).answers;
        });
        return answers;
    };

    // The same day nothing is due, and the drill stays on the file opened.
    const int64_t today = review_days::dayOf(nowMs);
    EXPECT_EQ(openReview(today), 0u);
    EXPECT_EQ(drill.fileName(), "two.plv");

    // The next day the two answered wrong are, one of each file.
    nowMs = localMs(2027, 1, 15, 20);
    EXPECT_EQ(openReview(today + 1), 2u);
    EXPECT_EQ(drill.questionList().get(0), "Review");
    EXPECT_EQ(drill.questionList().get(2), "Answer 1 is right.");
    EXPECT_EQ(drill.questionList().get(13), "Answer 4 is right.");
    for (int i = 0; i < 2; ++i) {
        drill.next();
        answerRight();
    }
    drill.next();

    // Two answers from the file's own drill and one from the review: a review's answer is credited
    // to the file the record came from.
    EXPECT_EQ(answersTo("one.plv"), 3);
    EXPECT_EQ(answersTo("two.plv"), 3);
    EXPECT_EQ(openReview(today + 1), 0u); // answered today, due again later
    EXPECT_TRUE(reports.empty());
}

TEST_F(HistoryRecorderTest, AReviewsEndIsADrillOfTheReviewAndGoesToTheClassAsEveryDrillEnd)
{
    const ScopedTimeZone tokyo("Asia/Tokyo");
    nowMs = localMs(2027, 1, 14, 20);
    open({numberedRecord(1), numberedRecord(2)}, "one.plv");
    for (int i = 0; i < 2; ++i) {
        drill.next();
        answerRight();
    }
    drill.next();
    int queued = 0;
    // Set only after the first drill has ended, so that drill's answers and end are neither
    // counted here nor found in the outbox below.
    recorder.setClassQueue([&queued] { ++queued; });

    // A first right answer comes due two days later, so both records answered on the 14th are due
    // on the 16th.
    nowMs = localMs(2027, 1, 16, 20);
    std::vector<DrillRecord> due;
    access.use([&](HistoryStore& store) { due = recordsDueForReview(store, review_days::dayOf(nowMs)); });
    ASSERT_EQ(due.size(), 2u);
    drill.openReview("Review", due);
    drill.next();
    answerRight();
    drill.next();
    answerWrong();
    // Moving the clock a minute sets the drill's end apart from its last answer, so the check of
    // endedAtMs can tell them apart.
    nowMs += 60'000;
    drill.next(); // the review's end
    // The retry of its wrong answer is a drill of the review too.
    drill.retryWrongAnswers();
    drill.next();
    answerRight();
    nowMs += 60'000;
    drill.next();
    // The file's own drill, the review and the review's retry.
    ASSERT_EQ(heard.ended.size(), 3u);

    HistoryStore store(historyPath);
    const std::string review(ReviewDrills);
    const std::vector<DrillResult> reviews = store.drillResults(review);
    ASSERT_EQ(reviews.size(), 2u);
    EXPECT_EQ(reviews[0].endedAtMs, localMs(2027, 1, 16, 20) + 60'000);
    EXPECT_EQ(std::vector<int32_t>({reviews[0].asked, reviews[0].right, reviews[1].asked, reviews[1].right}),
              std::vector<int32_t>({2, 1, 1, 1}));
    EXPECT_EQ(reviews[0].percent, 50);
    const FileTotals totals = store.totals(review);
    // The review and its retry are two drills, with 2 + 1 answers, of which 1 + 1 are right.
    EXPECT_EQ(std::vector<int64_t>({totals.drills, totals.answers, totals.rightAnswers}),
              std::vector<int64_t>({2, 3, 2}));
    // Its answers count in their own file, whose drills are its own.
    const FileTotals own = store.totals(std::filesystem::absolute("one.plv").lexically_normal().string());
    // One drill of its own, but 2 + 2 + 1 answers with 2 + 1 + 1 right, since the review and its
    // retry count here as well.
    EXPECT_EQ(std::vector<int64_t>({own.drills, own.answers, own.rightAnswers}), std::vector<int64_t>({1, 5, 4}));
    EXPECT_EQ(store.files().at(0), review);

    std::vector<EndedDrill> sent;
    for (const OutboxEntry& entry : HistoryOutbox(historyPath).oldest(100))
        if (const auto* ended = std::get_if<EndedDrill>(&entry.event))
            sent.push_back(*ended);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].file, review);
    EXPECT_EQ(sent[0].asked, 2);
    EXPECT_EQ(sent[1].file, review);
    EXPECT_EQ(queued, 5); // three answers, two drill ends
    EXPECT_TRUE(reports.empty());
}

} // namespace
