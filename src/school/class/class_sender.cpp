// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_sender.h"

#include "class/class_error.h"
#include "class/class_schema.h"
#include "class/entry_upload.h"
#include "history/history_outbox.h"

#include <algorithm>

namespace {

// What waits, what was set aside and why, and the last failure.
SendingState stateOf(HistoryOutbox& outbox, const std::string& lastError)
{
    // The count and the reason come from one reading, so the words match the number. With nothing
    // set aside the words stay empty.
    const HistoryOutbox::SetAside setAside = outbox.setAside();
    std::string words;
    if (setAside.count > 0)
        words = "クラスのサーバーが受け取らない記録 " + std::to_string(setAside.count)
                + " 件は、送らずに学習の記録に残してあります。\n(" + setAside.lastReason + ")";
    return {outbox.count(), lastError, setAside.count, words};
}

// Sends the entries in one transaction, or, when the server refuses a row of
// them, one by one, setting aside those it refuses; the ids sent.
std::vector<int64_t> uploadOrSetAside(HistoryOutbox& outbox, PgConnection& server,
                                      const std::vector<OutboxEntry>& entries)
{
    // Holds just the ids whose transaction was committed, because the caller deletes these entries
    // from the outbox.
    std::vector<int64_t> sent;
    try {
        uploadEntries(server, entries);
        for (const OutboxEntry& entry : entries)
            sent.push_back(entry.id);
        return sent;
    } catch (const ClassError& error) {
        // Only a refused row is worth splitting the batch for. Other failures, such as a lost
        // connection or a stop, go up to run(). The batch was one transaction, so none of it
        // stayed on the server and the loop below can start from its first entry.
        if (error.kind() != ClassError::Kind::RowRefused)
            throw;
    }
    // One entry at a time, to find the ones the server refuses; the others go.
    for (const OutboxEntry& entry : entries) {
        try {
            // Each entry gets a transaction of its own, so a refused one does not roll back its
            // neighbours.
            uploadEntries(server, {entry});
            sent.push_back(entry.id);
        } catch (const ClassError& error) {
            // The ids gathered so far are lost with this throw. Those entries stay in the outbox
            // and are sent again later, where ON CONFLICT DO NOTHING skips the rows that already
            // arrived.
            if (error.kind() != ClassError::Kind::RowRefused)
                throw;
            outbox.setAside(entry.id, error.what());
        }
    }
    return sent;
}

} // namespace

// The thread starts inside the initializer list and run() uses the other members at once, so
// thread_ has to stay the last member declared in the class.
ClassSender::ClassSender(ClassConnection connection, std::string historyPath, StateChanged changed,
                         SendingTiming timing)
    : connection_(std::move(connection)), historyPath_(std::move(historyPath)), changed_(std::move(changed)),
      timing_(timing), thread_([this] { run(); })
{
}

ClassSender::~ClassSender()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The two calls end different waits: raise() breaks off a poll inside PgConnection,
    // notify_all() ends waitUntil(). The join must come before the members are destroyed, since
    // run() still uses them.
    stop_.raise();
    wakeUp_.notify_all();
    thread_.join();
}

void ClassSender::wake()
{
    {
        const std::lock_guard lock(mutex_);
        // The flag keeps a wake that comes while the thread is busy sending, when nobody waits on
        // the condition variable.
        woken_ = true;
    }
    wakeUp_.notify_all();
}

SendingState ClassSender::state() const
{
    const std::lock_guard lock(mutex_);
    return state_;
}

void ClassSender::publish(const SendingState& state)
{
    {
        const std::lock_guard lock(mutex_);
        // An unchanged state is not announced, so sendWhatWaits() can publish on every pass
        // without flooding the callback.
        if (state == state_)
            return;
        state_ = state;
    }
    // Called after the lock is released, so the callback may call state() or wake() without a
    // deadlock.
    if (changed_)
        changed_(state);
}

bool ClassSender::waitUntil(std::chrono::steady_clock::time_point until)
{
    std::unique_lock lock(mutex_);
    // The predicate covers both spurious wake-ups and a wake or stop that came before the wait
    // began; in that case it returns at once.
    wakeUp_.wait_until(lock, until, [this] { return stopping_ || woken_; });
    const bool woken = woken_;
    // The wake is used up here, so one wake() ends one wait. A stop wins over a wake: the result
    // is then false, which also ends the loops that wait for true.
    woken_ = false;
    return woken && !stopping_;
}

void ClassSender::sendWhatWaits(HistoryOutbox& outbox, std::unique_ptr<PgConnection>& server)
{
    for (;;) {
        // Read afresh on each pass. With 450 entries and a batch size of 200 the passes take 200,
        // 200 and 50, and a fourth finds nothing and returns.
        const std::vector<OutboxEntry> entries = outbox.oldest(timing_.batchSize);
        if (entries.empty()) {
            publish(stateOf(outbox, {}));
            return;
        }
        // The last error stays visible until a batch has gone through; a pass that merely starts
        // proves nothing about the server.
        publish(stateOf(outbox, state().lastError));
        if (!server) {
            // Opened only when something waits. The empty password leaves the lookup to libpq, and
            // stop_ lets the destructor interrupt the login and later statements. Membership is
            // checked once for each connection; if the check throws, run() drops the connection,
            // so the next try checks again.
            server = std::make_unique<PgConnection>(connection_, std::string(), &stop_, timing_.limits);
            if (!class_schema::checkMembership(*server).learner)
                throw ClassError(ClassError::Kind::NotInClass, connection_.user + " is not a learner of this class");
        }
        // Removal follows the commit. If the program ends between the two, the entries are sent
        // once more rather than lost.
        outbox.remove(uploadOrSetAside(outbox, *server, entries));
        publish(stateOf(outbox, {}));
    }
}

void ClassSender::run()
{
    std::unique_ptr<HistoryOutbox> outbox;
    std::unique_ptr<PgConnection> server;
    // Zero means that no failure has happened since the last success.
    std::chrono::milliseconds retry{0};
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            // Cleared before the outbox is read: entries queued from here on set the flag again
            // and cause another look, and those queued earlier are found by this one.
            woken_ = false;
        }
        std::string failure;
        try {
            if (!outbox)
                outbox = std::make_unique<HistoryOutbox>(historyPath_);
            sendWhatWaits(*outbox, server);
            retry = std::chrono::milliseconds{0};
            // The connection stays a moment for what comes next, and is closed when idle.
            if (server && waitUntil(std::chrono::steady_clock::now() + timing_.keepIdle))
                continue;
            server.reset();
        } catch (const ClassError& error) {
            // The stop signal is raised by the destructor, so the thread leaves without publishing
            // a failure.
            if (error.kind() == ClassError::Kind::Stopped)
                return;
            failure = learnerWords(error);
            // The outbox stays open, as the failure lies with the server; the next try makes a new
            // connection.
            server.reset();
        } catch (const std::exception& error) {
            // The history file could not be read or written; opened afresh next time.
            failure = std::string("学習の記録の送信待ちを読み書きできません。\n(") + error.what() + ")";
            outbox.reset();
        }
        if (failure.empty()) {
            // The result does not matter: whether woken, timed out or stopped, the top of the loop
            // decides what comes next.
            waitUntil(std::chrono::steady_clock::now() + timing_.idleLook);
            continue;
        }
        // The clamp turns the initial zero into the first pause. With the default timing the
        // pauses are 2, 4, 8, 16, 32 and then 60 seconds, since 64 exceeds the longest.
        retry = std::clamp(retry * 2, timing_.firstRetry, timing_.longestRetry);
        const auto nextTry = std::chrono::steady_clock::now() + retry;
        int64_t waiting = state().waiting;
        try {
            if (outbox)
                waiting = outbox->count();
        } catch (const std::exception&) {
            outbox.reset();
        }
        const SendingState before = state();
        // The set-aside figures are carried over from the last state, because the outbox may be
        // closed at this point.
        publish({waiting, failure, before.setAside, before.setAsideWords});
        // Entries queued meanwhile are counted, and the server is left alone until its time.
        while (waitUntil(nextTry)) {
            try {
                if (outbox)
                    publish(stateOf(*outbox, failure));
            } catch (const std::exception&) {
                outbox.reset();
            }
        }
    }
}
