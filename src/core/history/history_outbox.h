// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/history_store.h"
#include "history/sqlite_connection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// An answer or a drill end waiting in the outbox for the class's server.
struct OutboxEntry {
    int64_t id = 0;
    // The row's id on the server, made when it was queued: 32 hexadecimal digits.
    std::string clientId;
    std::variant<AnsweredQuestion, EndedDrill> event;
    // For an answer: its record's next review day as the learner's schedule
    // has it when the entry is read (days since 1970-01-01), so the class sees
    // what is due; nothing where the history keeps no schedule for it.
    std::optional<int64_t> dueDay;
};

// The outbox's table in the history file; the history's schema makes it.
void createOutboxTable(SqliteConnection& connection);
// The server's refusal of an entry, kept beside it (the schema's next step).
void addOutboxRefusals(SqliteConnection& connection);

// Queues an answer or a drill end, by its row in the history, for the class;
// the drill's connection calls these inside the transaction that writes the row.
void queueAnswerForClass(SqliteConnection& connection, int64_t answerId);
void queueDrillEndForClass(SqliteConnection& connection, int64_t drillId);

// The outbox as the class's sender sees it: a connection of its own to the
// history file (the drill's connection writes while this one reads), which
// never creates the file. Until the program has made the history, the outbox
// is empty. Every failure throws a HistoryError.
class HistoryOutbox {
public:
    explicit HistoryOutbox(std::string historyPath);
    ~HistoryOutbox();

    // The entries still to send: those the server refused are not counted.
    int64_t count();
    // The oldest entries still to send, at most limit of them, oldest first.
    std::vector<OutboxEntry> oldest(int limit);
    // Takes these entries out once the server holds them.
    void remove(const std::vector<int64_t>& ids);
    // Keeps an entry the server refused (an impossible row, one too large)
    // with the server's reason, and sends it no more.
    void setAside(int64_t id, const std::string& reason);
    // The entries set aside, and the reason the server gave for the latest.
    struct SetAside {
        int64_t count = 0;
        std::string lastReason;
    };
    SetAside setAside();
    // Empties the outbox: what waits is not sent.
    void clear();

private:
    // The history's connection, once the file and its outbox exist.
    SqliteConnection* connection();

    std::string path_;
    std::unique_ptr<SqliteConnection> connection_;
};
