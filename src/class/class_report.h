// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PgConnection;

// What the teacher's window shows, read from the class's server through a
// few aggregate queries on its indexes; no answer row leaves the server.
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

// Every learner of the class, removed ones too, by name.
std::vector<LearnerProgress> learnerProgress(PgConnection& server, const std::string& timeZone);
// The question files answered in the class, the one answered last first.
std::vector<std::string> classFiles(PgConnection& server);
// The file's records answered wrongly, ordered as a learner's own table is:
// most often wrong first, then the fewest times asked, then the latest wrong.
std::vector<ClassMissedRecord> classMostMissed(PgConnection& server, const std::string& file, int limit);
// The class's answers week by week, oldest first; weeks begin on Monday at
// midnight in the time zone (an IANA name such as "Asia/Tokyo").
std::vector<WeekResult> weeklyResults(PgConnection& server, const std::string& timeZone);
