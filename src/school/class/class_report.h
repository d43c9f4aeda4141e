// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PgConnection;

// What the teacher's window shows, read from the running totals the class's
// server keeps as answers arrive; no answer row leaves the server.
// Times are formatted by the server in the teacher's time zone. A login that
// is not the teacher's gets the server's refusal (ClassError NotTeacher).

struct LearnerProgress {
    std::string name;
    std::string fullName;
    int64_t drills = 0;
    int64_t answers = 0;
    int64_t rightAnswers = 0;
    // "YYYY-MM-DD HH:MM", empty before the first answer.
    std::string lastActive;
    // Records whose next review day has come, as the learner's schedule said
    // when their answers were sent; nothing when none of the learner's
    // answers came with a schedule.
    std::optional<int64_t> dueRecords;

    bool operator==(const LearnerProgress&) const = default;
};

// A record answered wrongly by someone in the class, with the class's counts.
struct ClassMissedRecord {
    int32_t recordNumber = 0;
    std::string english;
    int64_t timesWrong = 0;
    int64_t timesAsked = 0;
    // Learners who missed it at least once, of those who answered it.
    int64_t learnersMissed = 0;
    int64_t learnersAnswered = 0;

    bool operator==(const ClassMissedRecord&) const = default;
};

// The class's answers of one week (from Monday).
struct WeekResult {
    int64_t weekStartMs = 0;
    int64_t answers = 0;
    int64_t rightAnswers = 0;

    bool operator==(const WeekResult&) const = default;
};

// Every learner of the class, removed ones too, by name; today is the
// review day (days since 1970-01-01) the due records are counted on.
std::vector<LearnerProgress> learnerProgress(PgConnection& server, const std::string& timeZone, int64_t today);
// The question files answered in the class, the one answered last first:
// those the teacher hands out, then the others (the learners' own files, or
// names a learner made up), at most limit of those.
struct ClassFiles {
    std::vector<std::string> handedOut;
    std::vector<std::string> others;
};
ClassFiles classFiles(PgConnection& server, int limit);
// The file's records answered wrongly, ordered as a learner's own table is:
// most often wrong first, then the fewest times asked, then the latest wrong.
std::vector<ClassMissedRecord> classMostMissed(PgConnection& server, const std::string& file, int limit);
// The class's answers week by week, oldest first; weeks begin on Monday at
// midnight in the time zone (an IANA name such as "Asia/Tokyo").
std::vector<WeekResult> weeklyResults(PgConnection& server, const std::string& timeZone);
