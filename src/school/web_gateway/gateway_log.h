// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <mutex>
#include <string>

// The gateway's log: a line per request (time, method, path, status, the
// learner's login once known) and notes on what went wrong. It is handed
// only what may be read by anyone who reads logs: never a password, a token
// or a request's body. Paths are written with control bytes escaped, so that
// a request cannot forge a line. Safe to use from several threads.
class GatewayLog {
public:
    using Sink = std::function<void(const std::string& line)>;
    explicit GatewayLog(Sink sink) : sink_(std::move(sink)) {}

    void request(const std::string& method, const std::string& path, int status, const std::string& learner);
    void note(const std::string& text);

private:
    void write(const std::string& text);

    Sink sink_;
    std::mutex mutex_;
};
