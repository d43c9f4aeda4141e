// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_drill.h"

#include "history/history_store.h"

// Turns the store's due list into drill records, keeping its order and moving the texts out of the
// list.
std::vector<DrillRecord> recordsDueForReview(HistoryStore& store, int64_t today)
{
    std::vector<DrillRecord> records;
    for (DueRecord& due : store.reviews().due(today))
        records.push_back({std::move(due.file), due.recordNumber, std::move(due.record)});
    return records;
}
