// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_sessions.h"

#include "web_gateway/secrets.h"

WebSession::WebSession(std::string learner, std::unique_ptr<PgConnection> connection, int requestsPerMinute,
                       SteadyTime now)
    : learner(std::move(learner)), csrfToken(randomToken()), connection(std::move(connection)), lastUsed(now),
      rate(requestsPerMinute, now)
{
}

WebSessions::Opened WebSessions::open(const std::string& learner, std::unique_ptr<PgConnection> connection,
                                      SteadyTime now)
{
    // The token and the session are made before the lock is taken, so other threads wait only for
    // the insertion. The table and the caller then share the session.
    Opened opened{randomToken(), std::make_shared<WebSession>(learner, std::move(connection), requestsPerMinute_, now)};
    const std::lock_guard lock(mutex_);
    sessions_.emplace(opened.token, opened.session);
    return opened;
}

WebSessions::Used WebSessions::use(const std::string& token, SteadyTime now)
{
    std::shared_ptr<WebSession> dropped;
    const std::lock_guard lock(mutex_);
    const auto found = sessions_.find(token);
    if (found == sessions_.end())
        return {};
    // Tested before lastUsed moves on, or a late request would revive an expired session. The
    // limit itself counts as idle: with 600 seconds allowed, a session last used at 0 still
    // answers at 599 and is dropped at 600, whether or not closeIdle() has run.
    if (idle(*found->second, now)) {
        // Closed after the lock is let go, with the last reference.
        dropped = std::move(found->second);
        sessions_.erase(found);
        return {};
    }
    WebSession& session = *found->second;
    // Set before the rate is asked, so a request over the rate still keeps the session from going
    // idle.
    session.lastUsed = now;
    return {found->second, session.rate.allow(now)};
}

void WebSessions::close(const std::string& token)
{
    // Declared before the lock, so that the connection closes after it is let go.
    std::shared_ptr<WebSession> dropped;
    const std::lock_guard lock(mutex_);
    // An unknown token changes nothing. A request still holding the session keeps its connection
    // open until it lets go.
    if (const auto found = sessions_.find(token); found != sessions_.end()) {
        dropped = std::move(found->second);
        sessions_.erase(found);
    }
}

size_t WebSessions::closeIdle(SteadyTime now)
{
    // Outlives the inner block, so the connections close after the lock is released.
    std::vector<std::shared_ptr<WebSession>> dropped;
    {
        const std::lock_guard lock(mutex_);
        for (auto entry = sessions_.begin(); entry != sessions_.end();) {
            if (idle(*entry->second, now)) {
                dropped.push_back(std::move(entry->second));
                entry = sessions_.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    return dropped.size();
}

size_t WebSessions::count() const
{
    const std::lock_guard lock(mutex_);
    return sessions_.size();
}
