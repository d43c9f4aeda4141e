// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/fsrs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SqliteConnection;

// A record's place in the review schedule: how well it is remembered, the day
// of its last review and the day it is due again (review days, review_days.h).
struct ReviewState {
    fsrs::MemoryState memory;
    int64_t lastReviewDay = 0;
    int64_t dueDay = 0;
};

// The state after one more answer, given on `day`: right counts as Good, wrong
// as Again; a record with no state has its first review. A day before the
// last review counts as that day: the last review day never moves back, and a
// right answer never brings the due day forward.
ReviewState reviewed(const std::optional<ReviewState>& before, int64_t day, bool right,
                     const fsrs::Scheduler& scheduler);

// A record due for review, with what a drill needs to pose it.
struct DueRecord {
    std::string file;
    int32_t recordNumber = 0;
    std::vector<std::string> record;
    int64_t dueDay = 0;
};

// How the reviews of a question file stand on a day: the sentences whose
// schedule it keeps, those answered in it last.
struct ReviewOutlook {
    // Records with a review state.
    int64_t records = 0;
    // Records due on each day from that day on, OutlookDays of them; the first
    // count also holds the records overdue.
    std::vector<int64_t> duePerDay;
    // The mean chance of recalling them on that day; 0 without records.
    double predictedRecall = 0;
};

// The review states in the history's database, one per record answered, kept
// by the FSRS-6 model (right is Good, wrong is Again) and the desired
// retention stored beside them. The writing methods run inside the caller's
// transaction.
class ReviewStates {
public:
    static constexpr int OutlookDays = 30;

    explicit ReviewStates(SqliteConnection& connection) : connection_(connection) {}

    // The record's state moves on by one answer.
    void answer(int64_t recordId, int64_t day, bool right);
    // Every state made again from the answers stored, in the order they were written.
    void rebuildFromAnswers();
    // The retention the due days are computed for.
    double retention();
    // Stores the retention and moves every due day to follow it.
    void setRetention(double retention);

    // Records due on `today` or earlier, across every question file: the most
    // overdue first, then the ones reviewed longest ago. A sentence (its
    // Japanese and English lines) that several files hold comes once, as the
    // record answered last has it, with that record's file.
    std::vector<DueRecord> due(int64_t today);
    // How many records due() lists.
    int64_t dueCount(int64_t today);
    // The earliest day due() lists anything; none when no record has a state.
    std::optional<int64_t> firstDueDay();
    ReviewOutlook outlook(const std::string& file, int64_t today);

private:
    SqliteConnection& connection_;
};
