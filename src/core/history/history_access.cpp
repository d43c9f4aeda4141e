// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_access.h"

// Opens the store inside use() on first need and passes each caller's work to it; an exception
// from either sets failed_, which turns later calls away until tryAgain() clears it.
HistoryAccess::HistoryAccess(std::string path, std::function<void(const std::string&)> report)
    : path_(std::move(path)), report_(std::move(report))
{
}

HistoryAccess::~HistoryAccess() = default;

bool HistoryAccess::use(const std::function<void(HistoryStore&)>& work)
{
    if (failed_)
        return false;
    try {
        if (!store_)
            store_ = std::make_unique<HistoryStore>(path_, retention_);
        work(*store_);
        return true;
    } catch (const std::exception& failure) {
        failed_ = true;
        // Dropped along with the failure, so that use() after tryAgain() opens the file afresh.
        store_.reset();
        report_(failure.what());
        return false;
    }
}

void HistoryAccess::tryAgain()
{
    failed_ = false;
}

void HistoryAccess::setRetention(double retention)
{
    // Kept with no store open too: use() hands it to the next one.
    retention_ = retention;
    if (store_)
        use([retention](HistoryStore& store) { store.setRetention(retention); });
}
