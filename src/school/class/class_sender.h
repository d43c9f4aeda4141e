// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "class/class_link.h"
#include "class/pg_connection.h"
#include "class/stop_signal.h"
#include "history/sending_state.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class HistoryOutbox;

// How the sender paces itself.
struct SendingTiming {
    int batchSize = 200;
    std::chrono::milliseconds firstRetry{2'000};
    std::chrono::milliseconds longestRetry{60'000};
    // Looks at the outbox now and then even when not woken: another PLIVOR
    // of the same learner may have queued entries.
    std::chrono::milliseconds idleLook{30'000};
    // How long the connection is kept once the outbox is empty.
    std::chrono::milliseconds keepIdle{3'000};
    PgWaitLimits limits;
};

// Takes the outbox of the learning history to the class's server on a
// thread of its own, so that nothing of it ever holds up the drill: in
// batches, each one transaction on the server, and takes the entries out of
// the outbox only after the server has committed them. A server that is
// down, slow or refuses is tried again after a pause that doubles up to a
// longest one; the entries wait in the outbox meanwhile. An entry the server
// refuses as impossible (SQLSTATE class 22, 23 or 54) is set aside in the
// outbox with the server's reason, and the rest go on. One connection at a
// time, closed a few seconds after the outbox was emptied. The password
// comes from the user's password file (libpq reads it).
class ClassSender : public ClassSending {
public:
    // Called on the sender's thread whenever the state changes.
    using StateChanged = std::function<void(const SendingState&)>;

    ClassSender(ClassConnection connection, std::string historyPath, StateChanged changed, SendingTiming timing = {});
    // Stops at once, even in the middle of waiting for the server; what was
    // not committed stays in the outbox.
    ~ClassSender() override;
    ClassSender(const ClassSender&) = delete;
    ClassSender& operator=(const ClassSender&) = delete;

    // Entries were queued: sends them soon, or counts them while it waits to
    // try the server again.
    void wake() override;
    SendingState state() const override;

private:
    void run();
    void sendWhatWaits(HistoryOutbox& outbox, std::unique_ptr<PgConnection>& server);
    void publish(const SendingState& state);
    // Waits until woken, stopped or the time has come; true when woken.
    bool waitUntil(std::chrono::steady_clock::time_point until);

    const ClassConnection connection_;
    const std::string historyPath_;
    const StateChanged changed_;
    const SendingTiming timing_;
    StopSignal stop_;
    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool woken_ = false;
    bool stopping_ = false;
    SendingState state_;
    std::thread thread_;
};
