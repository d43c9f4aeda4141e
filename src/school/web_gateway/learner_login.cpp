// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_login.h"

#include "class/class_error.h"
#include "class/class_schema.h"

namespace {

// The longest role name PostgreSQL keeps, and more than any password the class makes.
constexpr size_t LongestLogin = 63;
constexpr size_t LongestPassword = 1024;

// Text the log may hold: every occurrence of the login replaced.
std::string withoutLogin(std::string text, const std::string& login)
{
    const std::string mark = "<login>";
    for (size_t at = 0; !login.empty() && (at = text.find(login, at)) != std::string::npos; at += mark.size())
        text.replace(at, login.size(), mark);
    return text;
}

ApiError refusalOf(const ClassError& error)
{
    switch (error.kind()) {
    case ClassError::Kind::LoginRefused:
    case ClassError::Kind::NoPassword:
        return ApiError::Login;
    case ClassError::Kind::NotInClass:
    case ClassError::Kind::NotTeacher:
        return ApiError::NotLearner;
    case ClassError::Kind::OlderSchema:
    case ClassError::Kind::NewerSchema:
        return ApiError::ServerVersion;
    default:
        return ApiError::Server;
    }
}

} // namespace

LoginOutcome logInAsLearner(const ClassConnection& server, const std::string& login, const std::string& password)
{
    LoginOutcome outcome;
    // An empty password would let libpq read the gateway's own password file;
    // a NUL would end the text libpq is handed.
    const auto unusable = [](const std::string& text, size_t longest) {
        return text.empty() || text.size() > longest || text.find('\0') != std::string::npos;
    };
    if (unusable(login, LongestLogin) || unusable(password, LongestPassword)) {
        outcome.refusal = ApiError::Login;
        outcome.logNote = "login refused before asking the server";
        return outcome;
    }
    ClassConnection where = server;
    where.user = login;
    try {
        auto connection = std::make_unique<PgConnection>(where, password);
        const class_schema::Membership membership = class_schema::checkMembership(*connection);
        if (!membership.learner) {
            outcome.refusal = ApiError::NotLearner;
            outcome.logNote = membership.teacher ? "the teacher's login is no learner's" : "not a learner of the class";
            return outcome;
        }
        outcome.connection = std::move(connection);
    } catch (const ClassError& error) {
        outcome.refusal = refusalOf(error);
        outcome.logNote = withoutLogin(error.what(), login);
    }
    return outcome;
}
