// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/fsrs.h"
#include "history/review_states.h"
#include "history/sqlite_connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One judged answer, as the history keeps it. Texts are code page 932 bytes,
// the file's path the bytes of its name.
struct AnsweredQuestion {
    int64_t answeredAtMs = 0;
    std::string file;
    int32_t recordNumber = 0;
    // The record's eleven lines as posed.
    std::vector<std::string> record;
    std::string english;
    bool right = false;
    std::string answer;
    double seconds = 0;
};

struct EndedDrill {
    int64_t endedAtMs = 0;
    std::string file;
    int32_t asked = 0;
    int32_t right = 0;
    int64_t percent = 0;
};

// One drill's result, a point of the chart.
struct DrillResult {
    int64_t endedAtMs = 0;
    int64_t percent = 0;
    int32_t asked = 0;
    int32_t right = 0;
};

struct FileTotals {
    int64_t drills = 0;
    int64_t answers = 0;
    int64_t rightAnswers = 0;
    double seconds = 0;
};

// A record answered wrongly at least once, with its counts.
struct MissedRecord {
    int32_t recordNumber = 0;
    std::string english;
    std::vector<std::string> record;
    int64_t timesWrong = 0;
    int64_t timesAsked = 0;
    int64_t lastWrongAtMs = 0;
    // The review day it is due from; none before its first review.
    std::optional<int64_t> dueDay;
};

// The name the ends of today's reviews are kept under, as the drills of a
// question file of that name; question files are kept under their full
// paths. A review's answers count in their own files.
inline constexpr std::string_view ReviewDrills = "今日の復習";

// Whether an answer or a drill end also goes to the class: into the outbox,
// in the same transaction, for the class's sender to take to the server.
enum class Sending { LocalOnly, ToClass };

// The learning history in an SQLite file: every judged answer and every end
// of a drill, per question file, and each record's review state. Written in
// write-ahead-log mode, one short transaction per answer, so that two programs
// can share it. Every failure throws a HistoryError.
class HistoryStore {
public:
    static constexpr int SchemaVersion = 5;

    // Opens the file, creating it and its folders when missing, and brings an
    // older one up to date; the due days follow the retention given.
    explicit HistoryStore(const std::string& path, double retention = fsrs::DefaultRetention);

    // The answer, and its record's review state moved on by it.
    void recordAnswer(const AnsweredQuestion& answer, Sending sending = Sending::LocalOnly);
    void recordDrillEnd(const EndedDrill& drill, Sending sending = Sending::LocalOnly);

    // The question files on record, the one used last first.
    std::vector<std::string> files();
    // The file's drills, oldest first.
    std::vector<DrillResult> drillResults(const std::string& file);
    // The file's totals; for ReviewDrills, the questions its drills asked and
    // answered right, and no time.
    FileTotals totals(const std::string& file);
    // The file's records answered wrongly, most often first (then the fewest
    // times asked, then the latest wrong, then the first on record); at most
    // limit of them.
    std::vector<MissedRecord> mostMissed(const std::string& file, int limit);

    // The due days follow this retention from now on (unchanged: nothing is written).
    void setRetention(double retention);
    // The review states, to read.
    ReviewStates& reviews() { return reviews_; }

private:
    int64_t touchFile(const std::string& file, int64_t usedAtMs);

    std::string path_;
    SqliteConnection connection_;
    ReviewStates reviews_{connection_};
};

// The record's lines as one value and back; a line never holds a line break.
std::string joinRecordLines(const std::vector<std::string>& lines);
std::vector<std::string> splitRecordLines(const std::string& joined);
