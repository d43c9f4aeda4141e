// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;
class StopSignal;

// How long a connection waits on the network before it gives up.
struct PgWaitLimits {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds answer{30'000};
};

// A statement's parameter in text form; nullopt is SQL NULL.
using PgParam = std::optional<std::string>;

// The rows a statement returned, in text form.
class PgResult {
public:
    explicit PgResult(pg_result* result);
    ~PgResult();
    PgResult(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    PgResult& operator=(PgResult&&) = delete;

    int rows() const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;
    int64_t integer(int row, int column) const;
    // PostgreSQL's "t" and "f".
    bool boolean(int row, int column) const;
    // The number of rows an INSERT, UPDATE or DELETE touched.
    int64_t affected() const;

private:
    pg_result* result_;
};

// One connection to a PostgreSQL server through libpq. Every statement goes
// with its values as parameters, never spliced into its text. Every wait on
// the network has a time limit and ends at once when the stop signal rises,
// so that a dead server never holds up whoever waits. Every failure throws a
// ClassError; a connection that failed on the network is left unusable.
class PgConnection {
public:
    // Empty fields (and port 0) are filled by libpq's environment variables
    // and defaults; the password, when not empty, is used instead of the
    // user's password file.
    PgConnection(const ClassConnection& where, const std::string& password = {}, const StopSignal* stop = nullptr,
                 PgWaitLimits limits = {});
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Runs one statement with its parameters ($1, $2, ...).
    PgResult run(std::string_view sql, const std::vector<PgParam>& params = {});
    // Runs a script of several statements that take no values at all (the
    // class's own schema); its last result is returned.
    PgResult runScript(std::string_view script);
    // Whether the connection can still run statements.
    bool usable() const;
    // The name the server knows this connection by.
    std::string user() const;
    // The password as the server keeps it (a SCRAM-SHA-256 secret), made
    // here so that the password itself never reaches the server or its logs.
    std::string passwordSecret(const std::string& password, const std::string& role);

private:
    void connect(const ClassConnection& where, const std::string& password);
    void startStatement();
    PgResult collectResult();
    void waitFor(bool readable, bool writable);
    [[noreturn]] void failOnNetwork(const std::string& reason);

    pg_conn* conn_ = nullptr;
    const StopSignal* stop_;
    PgWaitLimits limits_;
    std::chrono::milliseconds waitLimit_{};
    std::chrono::steady_clock::time_point deadline_;
};

// A transaction on the connection, rolled back unless committed.
class PgTransaction {
public:
    explicit PgTransaction(PgConnection& connection);
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;

    void commit();

private:
    PgConnection& connection_;
    bool open_ = true;
};
