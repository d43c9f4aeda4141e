// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_drill.h"

#include "drill/drill.h"
#include "history/history_store.h"

#include <limits>

int openTodaysReview(Drill& drill, HistoryStore& store, int64_t today, int32_t limit, const std::string& title)
{
    // A limit of zero or less becomes the largest int, so it cuts nothing off in practice; 20 is
    // passed on as 20.
    const std::vector<DueRecord> due = store.reviews().due(today, limit > 0 ? limit : std::numeric_limits<int>::max());
    if (due.empty())
        return 0;
    std::vector<ReviewedRecord> records;
    records.reserve(due.size());
    // Copied in the order due() gave them, which openReview receives unchanged.
    for (const DueRecord& record : due)
        records.push_back({record.file, record.recordNumber, record.record});
    drill.openReview(title, records);
    return static_cast<int>(records.size());
}
