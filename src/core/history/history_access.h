// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/history_store.h"

#include <functional>
#include <memory>
#include <string>

// The history as the program uses it: the store is opened the first time it is
// needed, and a failure (a folder that cannot be written, a damaged file, a
// file another program keeps locked) is reported once; the history is then
// left alone for the rest of the run, so that nothing of it ever stops the
// drill.
class HistoryAccess {
public:
    // report gets the reason (UTF-8), once.
    HistoryAccess(std::string path, std::function<void(const std::string&)> report);
    ~HistoryAccess();

    const std::string& path() const { return path_; }
    // Runs work on the store; false when the history cannot be used.
    bool use(const std::function<void(HistoryStore&)>& work);
    // Whether a failure has set the history aside.
    bool failed() const { return failed_; }
    // Tries the store again on next use, and reports its next failure.
    void tryAgain();
    // The due days follow this retention: at once when the store is open,
    // otherwise from when it opens.
    void setRetention(double retention);

private:
    std::string path_;
    std::function<void(const std::string&)> report_;
    std::unique_ptr<HistoryStore> store_;
    double retention_ = fsrs::DefaultRetention;
    bool failed_ = false;
};
