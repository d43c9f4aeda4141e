// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web_gateway/api_reply.h"
#include "web_gateway/gateway_log.h"
#include "web_gateway/gateway_settings.h"
#include "web_gateway/rate_limit.h"
#include "web_gateway/web_sessions.h"

#include <optional>
#include <string>
#include <vector>

// A request to the JSON API, as the HTTP server hands it over.
struct ApiRequest {
    // GET (HEAD too) or POST.
    std::string method;
    // The path's segments after "api", each decoded.
    std::vector<std::string> path;
    std::string body;
    std::string contentType;
    // The Origin header, when sent, and the origin it must be.
    std::optional<std::string> origin;
    std::string ownOrigin;
    std::optional<std::string> csrfToken;
    // Every plivor_session cookie the request carries.
    std::vector<std::string> sessionTokens;
    std::string clientAddress;
};

struct ApiAnswer {
    Reply reply;
    // The learner the request was made as, for the log; empty when none.
    std::string learner;
};

// The API: logins and sessions, and what a learner asks of the class over
// the session's connection.
class GatewayApi {
public:
    GatewayApi(const GatewaySettings& settings, GatewayLog& log);

    // The request's body is wiped once read: a login's holds a password.
    ApiAnswer handle(ApiRequest& request);
    // Drops idle sessions (their connections close) and forgets refilled limits.
    void sweep(SteadyTime now);
    size_t sessionCount() const { return sessions_.count(); }

    static constexpr const char* SessionCookie = "plivor_session";

private:
    struct Found {
        std::string token;
        std::shared_ptr<WebSession> session;
        bool withinRate = true;
    };
    Found findSession(const ApiRequest& request, SteadyTime now);
    ApiAnswer logIn(ApiRequest& request, SteadyTime now);
    ApiAnswer logOut(const Found& found);
    ApiAnswer askClass(const ApiRequest& request, const Found& found);

    ClassConnection database_;
    GatewayLog& log_;
    WebSessions sessions_;
    RateLimits logins_;
};
