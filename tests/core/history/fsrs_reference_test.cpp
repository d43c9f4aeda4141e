// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler against the reference table made by an independent FSRS-6
// implementation (fsrs_reference/make_table.mjs says how).
#include "history/fsrs.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Replays each review sequence of a tab-separated table through the fsrs functions and compares
// recall chance, stability, difficulty and interval with the values the table gives. Both tests
// load the table afresh through readReferenceTable. The first carries one memory state from row to
// row, so the rows of a sequence must stand together in review order, starting at review 1. The
// second checks that the table holds the cases that make the first worth running.
struct ReferenceRow {
    std::string sequence;
    double retention;
    int review;
    int64_t elapsedDays;
    fsrs::Grade grade;
    double retrievability; // NaN for a first review
    double stability;
    double difficulty;
    int32_t intervalDays;
};

std::vector<ReferenceRow> readReferenceTable()
{
    std::ifstream table(PLIVOR_FSRS_REFERENCE);
    std::vector<ReferenceRow> rows;
    std::string line;
    bool header = true;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (std::exchange(header, false))
            continue;
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string field; std::getline(cells, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 8) // a first review's retrievability is empty, the last field never
            fields.insert(fields.begin() + 5, "");
        // The row is built from fields[0] to fields[8], so any other count must stop here.
        // ADD_FAILURE fails the test without ending it, and the remaining rows are still read.
        if (fields.size() != 9) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        rows.push_back({fields[0], std::stod(fields[1]), std::stoi(fields[2]), std::stoll(fields[3]),
                        fields[4] == "Again" ? fsrs::Grade::Again : fsrs::Grade::Good,
                        fields[5].empty() ? std::nan("") : std::stod(fields[5]), std::stod(fields[6]),
                        std::stod(fields[7]), std::stoi(fields[8])});
    }
    return rows;
}

// Whether two numbers agree to four significant digits of the expected one.
testing::AssertionResult agreeToFourDigits(double actual, double expected)
{
    // Half a unit of the fourth significant digit. For 46.3, log10 is about 1.67, its floor 1, and
    // 0.5 * 10^(1 - 3) gives 0.005: 46.304 agrees, 46.306 does not.
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 3);
    if (std::fabs(actual - expected) <= halfUnit)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " instead of " << expected;
}

TEST(FsrsReference, EveryReviewOfTheTableGivesItsStabilityDifficultyAndInterval)
{
    const std::vector<ReferenceRow> rows = readReferenceTable();
    // A table that cannot be opened gives no rows, and the loop below would then pass without
    // checking anything.
    ASSERT_GT(rows.size(), 600u) << "the table at " << PLIVOR_FSRS_REFERENCE << " was not read whole";
    fsrs::MemoryState state;
    for (const ReferenceRow& row : rows) {
        SCOPED_TRACE(row.sequence + ", review " + std::to_string(row.review));
        if (row.review == 1) {
            state = fsrs::firstReview(row.grade);
        } else {
            // The recall chance belongs to the moment before the answer, so it is checked before
            // nextReview replaces the state.
            EXPECT_TRUE(agreeToFourDigits(fsrs::retrievability(state, static_cast<double>(row.elapsedDays)),
                                          row.retrievability));
            state = fsrs::nextReview(state, row.elapsedDays, row.grade);
        }
        EXPECT_TRUE(agreeToFourDigits(state.stability, row.stability));
        EXPECT_TRUE(agreeToFourDigits(state.difficulty, row.difficulty));
        EXPECT_EQ(fsrs::Scheduler(row.retention).intervalDays(state.stability), row.intervalDays);
    }
}

TEST(FsrsReference, TheTableCoversSameDayReviewsLapsesEveryRetentionAndTheLongestInterval)
{
    const std::vector<ReferenceRow> rows = readReferenceTable();
    auto any = [&rows](auto condition) { return std::any_of(rows.begin(), rows.end(), condition); };
    EXPECT_TRUE(any([](const ReferenceRow& row) { return row.review > 1 && row.elapsedDays == 0; }));
    EXPECT_TRUE(any([](const ReferenceRow& row) { return row.review > 1 && row.grade == fsrs::Grade::Again; }));
    EXPECT_TRUE(any([](const ReferenceRow& row) { return row.intervalDays == fsrs::MaximumInterval; }));
    // Comparing doubles with == works here because the literal and the table's text are the same
    // decimal, rounded to the same double.
    for (double retention : {0.7, 0.8, 0.9, 0.95, 0.97})
        EXPECT_TRUE(any([retention](const ReferenceRow& row) { return row.retention == retention; })) << retention;
}

} // namespace
