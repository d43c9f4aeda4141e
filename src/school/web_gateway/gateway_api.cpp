// SPDX-License-Identifier: GPL-3.0-or-later
#include "gateway_api.h"

#include "class/class_error.h"
#include "web_gateway/learner_endpoints.h"
#include "web_gateway/learner_login.h"
#include "web_gateway/secrets.h"

#include <nlohmann/json.hpp>

namespace {

using Path = std::vector<std::string>;

// The endpoints, by method and the path after /api/.
enum class Endpoint { Login, Logout, Session, Files, File, Voice, Answers };

// What a path leads to and the method it needs: post is true for POST, and false for an endpoint
// that takes any other method handed over.
struct Route {
    Endpoint endpoint;
    bool post;
};

// The number of segments must fit as well as their text: {"files", "a", "voices", "b"} is a Voice,
// {"files", "a", "voices"} is nothing. The segments that name a file or a voice are not checked
// here.
std::optional<Route> routeOf(const Path& path)
{
    if (path.size() == 1 && path[0] == "login")
        return Route{Endpoint::Login, true};
    if (path.size() == 1 && path[0] == "logout")
        return Route{Endpoint::Logout, true};
    if (path.size() == 1 && path[0] == "session")
        return Route{Endpoint::Session, false};
    if (path.size() == 1 && path[0] == "answers")
        return Route{Endpoint::Answers, true};
    if (!path.empty() && path[0] == "files") {
        if (path.size() == 1)
            return Route{Endpoint::Files, false};
        if (path.size() == 2)
            return Route{Endpoint::File, false};
        if (path.size() == 4 && path[2] == "voices")
            return Route{Endpoint::Voice, false};
    }
    return std::nullopt;
}

// Parameters are cut off first, so "application/json; charset=utf-8" passes. Without a semicolon
// find gives npos and substr keeps the whole text.
bool isJson(const std::string& contentType)
{
    const std::string type = contentType.substr(0, contentType.find(';'));
    return type == "application/json";
}

// A browser replaces or drops a cookie only when name and path match the stored one, so setting
// and clearing share this text. Without Max-Age the cookie lasts as long as the browser's own
// session.
std::string cookie(const std::string& token, bool clear)
{
    return std::string(GatewayApi::SessionCookie) + "=" + token + "; HttpOnly; Secure; SameSite=Strict; Path=/"
           + (clear ? "; Max-Age=0" : "");
}

// The CSRF token goes in the body because the page's script must send it back with each later
// POST, and it cannot read the HttpOnly cookie.
Reply sessionReply(const WebSession& session)
{
    return jsonReply({{"learner", session.learner}, {"csrfToken", session.csrfToken}});
}

// A failure of the server reached over a session's connection.
std::string describe(const ClassError& error)
{
    // The text of a refused statement may quote the row: only its code is logged.
    if (error.kind() == ClassError::Kind::Server)
        return "the class's server refused a statement (SQLSTATE " + error.sqlState() + ")";
    return std::string("the class's server: ") + error.what();
}

} // namespace

// The log is kept by reference and must outlive this object.
GatewayApi::GatewayApi(const GatewaySettings& settings, GatewayLog& log)
    : database_(settings.database), log_(log), sessions_(settings.idle, settings.requestsPerMinute),
      logins_(settings.loginsPerMinute)
{
}

void GatewayApi::sweep(SteadyTime now)
{
    sessions_.closeIdle(now);
    logins_.forgetRefilled(now);
}

// A browser can send several cookies of the same name, so the tokens are tried in order up to the
// first that opens a session. The shared pointer in Found keeps that session readable after it is
// closed. With no match the session is null, which handle must test before withinRate, since that
// stays true.
GatewayApi::Found GatewayApi::findSession(const ApiRequest& request, SteadyTime now)
{
    for (const std::string& token : request.sessionTokens)
        if (WebSessions::Used used = sessions_.use(token, now); used.session)
            return {token, std::move(used.session), used.withinRate};
    return {};
}

// The order of the checks matters. Route, method and origin need no session; the rate limit and
// the CSRF token belong to one, so they come after findSession. Answers given before a session is
// found carry no learner for the log.
ApiAnswer GatewayApi::handle(ApiRequest& request)
{
    const SteadyTime now = std::chrono::steady_clock::now();
    const std::optional<Route> route = routeOf(request.path);
    const bool post = request.method == "POST";
    if (!route)
        return {errorReply(ApiError::NotFound), {}};
    if (route->post != post)
        return {errorReply(ApiError::Method), {}};
    // A page of another origin may send a POST, but the browser names its origin.
    if (post && request.origin && *request.origin != request.ownOrigin)
        return {errorReply(ApiError::Csrf), {}};
    // A login has no session and so no CSRF token yet; logIn makes its own checks instead.
    if (route->endpoint == Endpoint::Login)
        return logIn(request, now);

    const Found found = findSession(request, now);
    if (!found.session)
        return {errorReply(ApiError::Session), {}};
    const std::string& learner = found.session->learner;
    if (!found.withinRate)
        return {errorReply(ApiError::Rate), learner};
    // A missing token is refused just like a wrong one. Requests other than POST need none.
    if (post && !(request.csrfToken && sameSecret(*request.csrfToken, found.session->csrfToken)))
        return {errorReply(ApiError::Csrf), learner};
    if (route->endpoint == Endpoint::Logout)
        return logOut(found);
    if (route->endpoint == Endpoint::Session)
        return {sessionReply(*found.session), learner};
    return askClass(request, found);
}

ApiAnswer GatewayApi::logIn(ApiRequest& request, SteadyTime now)
{
    // A form of another site cannot send JSON without the browser asking first.
    if (!isJson(request.contentType))
        return {errorReply(ApiError::Csrf), {}};
    // Counted before the body is parsed, so malformed logins use up the address's allowance too.
    if (!logins_.allow(request.clientAddress, now))
        return {errorReply(ApiError::LoginRate), {}};
    // With exceptions off, broken JSON gives a discarded value that is no object; both lookups
    // below then return null and the answer is BadRequest.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    wipeSecret(request.body);
    // Returns a pointer into body, not a copy, so that wiping *password wipes the parsed string
    // itself.
    const auto text = [&body](const char* name) -> std::string* {
        const auto found = body.is_object() ? body.find(name) : body.end();
        return found != body.end() && found->is_string() ? found->get_ptr<std::string*>() : nullptr;
    };
    std::string* login = text("login");
    std::string* password = text("password");
    if (!login || !password) {
        if (password)
            wipeSecret(*password);
        return {errorReply(ApiError::BadRequest), {}};
    }
    LoginOutcome outcome = logInAsLearner(database_, *login, *password);
    // Wiped before the outcome is looked at, so that both the refused and the accepted path leave
    // no password in body.
    wipeSecret(*password);
    // A failed login returns before the loop below, so the sessions the browser already had stay
    // open.
    if (!outcome.connection) {
        log_.note("login refused: " + outcome.logNote);
        return {errorReply(outcome.refusal), {}};
    }
    // A new login replaces the sessions the browser had.
    for (const std::string& token : request.sessionTokens)
        sessions_.close(token);
    const WebSessions::Opened opened = sessions_.open(*login, std::move(outcome.connection), now);
    Reply reply = sessionReply(*opened.session);
    reply.headers.emplace_back("Set-Cookie", cookie(opened.token, false));
    return {std::move(reply), *login};
}

ApiAnswer GatewayApi::logOut(const Found& found)
{
    // found still shares the session, so its learner can be read below after the close.
    sessions_.close(found.token);
    Reply reply{204, {}, {}, {{"Set-Cookie", cookie({}, true)}}};
    return {std::move(reply), found.session->learner};
}

ApiAnswer GatewayApi::askClass(const ApiRequest& request, const Found& found)
{
    WebSession& session = *found.session;
    // Requests of one session take turns on its connection, and the lock is held until the reply
    // is built. Each session has its own mutex, so one learner's slow query does not hold up
    // another's.
    const std::lock_guard lock(session.connectionMutex);
    const Path& path = request.path;
    try {
        // Thrown inside the try so that a connection found lost beforehand is logged and closed by
        // the same handler as one lost during a query.
        if (!session.connection->usable())
            throw ClassError(ClassError::Kind::Unreachable, "the connection was lost");
        // handle has already matched this path, so the optional holds a route; it has also dealt
        // with Login, Logout and Session, which leaves default for none of its calls.
        switch (routeOf(path)->endpoint) {
        case Endpoint::Files:
            return {listFiles(*session.connection), session.learner};
        case Endpoint::File:
            return {sendFile(*session.connection, path[1]), session.learner};
        case Endpoint::Voice:
            return {sendVoice(*session.connection, path[1], path[3]), session.learner};
        case Endpoint::Answers:
            return {storeAnswers(*session.connection, request.body), session.learner};
        default:
            return {errorReply(ApiError::NotFound), session.learner};
        }
    } catch (const ClassError& error) {
        log_.note(describe(error));
        // Without the password the session cannot connect again: the learner logs in anew.
        if (!session.connection->usable()) {
            // The lock is still held here; found's shared pointer keeps the session and its mutex
            // alive until the lock is released.
            sessions_.close(found.token);
            return {errorReply(ApiError::Server), session.learner};
        }
        // No such right: the learner has been taken out of the class.
        if (error.sqlState() == "42501") {
            sessions_.close(found.token);
            return {errorReply(ApiError::NotLearner), session.learner};
        }
        // Any other error over a usable connection leaves the session open, so the learner can try
        // again without a new login.
        return {errorReply(ApiError::Server), session.learner};
    }
}
