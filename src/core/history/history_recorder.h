// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/drill_listener.h"

#include <cstdint>
#include <functional>
#include <string>

class Drill;
class HistoryAccess;
class HistoryStore;
enum class Sending;

// Writes what the drill does into the history while recording is on: every
// judged answer with the seconds since its question was put, and every end of
// a drill. Never throws into the drill: a history that cannot be written is
// reported once by the access and the drill goes on.
class HistoryRecorder : public DrillListener {
public:
    // now gives the milliseconds since the epoch.
    HistoryRecorder(Drill& drill, HistoryAccess& access, std::function<int64_t()> now);
    ~HistoryRecorder() override;
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    bool recording() const { return recording_; }
    // Off: nothing is written, not even the file opened. On again: a history
    // set aside by a failure is tried afresh.
    void setRecording(bool on);
    // While set, every answer and drill end written also goes into the
    // class's outbox, in the same transaction, and queued is called after
    // it; empty: the history alone.
    void setClassQueue(std::function<void()> queued);

    void questionPosed() override;
    void answerJudged(const JudgedAnswer& judged) override;
    void drillEnded(const DrillSummary& summary) override;

private:
    void write(const std::function<void(HistoryStore&, Sending)>& work);

    Drill& drill_;
    HistoryAccess& access_;
    std::function<int64_t()> now_;
    std::function<void()> classQueued_;
    bool recording_ = true;
    int64_t posedAtMs_ = 0;
};
