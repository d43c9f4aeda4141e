// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/pg_connection.h"
#include "web_gateway/rate_limit.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// A learner logged in through the gateway: the connection to the class's
// server made as that learner, which lives as long as the session.
struct WebSession {
    WebSession(std::string learner, std::unique_ptr<PgConnection> connection, int requestsPerMinute, SteadyTime now);

    const std::string learner;
    // The second secret, which every request that changes something carries in a header.
    const std::string csrfToken;

    // Held while the session's connection is used: one statement at a time.
    std::mutex connectionMutex;
    std::unique_ptr<PgConnection> connection;

private:
    friend class WebSessions;
    // Kept under the table's lock.
    SteadyTime lastUsed;
    RateLimit rate;
};

// The sessions by their token. A session unused for the idle time is gone,
// and with its last user its connection closes. Safe to use from several threads.
class WebSessions {
public:
    WebSessions(std::chrono::seconds idle, int requestsPerMinute) : idle_(idle), requestsPerMinute_(requestsPerMinute)
    {
    }

    struct Opened {
        std::string token;
        std::shared_ptr<WebSession> session;
    };
    Opened open(const std::string& learner, std::unique_ptr<PgConnection> connection, SteadyTime now);

    struct Used {
        // Nothing when no session has the token (or it was idle too long).
        std::shared_ptr<WebSession> session;
        // False when the session has made too many requests this minute.
        bool withinRate = true;
    };
    // The session of the token, its time of last use and its rate moved on.
    Used use(const std::string& token, SteadyTime now);

    void close(const std::string& token);
    // Drops every session unused for the idle time; returns how many.
    size_t closeIdle(SteadyTime now);
    size_t count() const;

private:
    bool idle(const WebSession& session, SteadyTime now) const { return now - session.lastUsed >= idle_; }

    const std::chrono::seconds idle_;
    const int requestsPerMinute_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<WebSession>> sessions_;
};
