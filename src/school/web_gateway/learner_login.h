// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "class/pg_connection.h"
#include "web_gateway/api_reply.h"

#include <memory>
#include <string>
#include <variant>

// A learner's login through the gateway: a connection to the class's server
// as that learner, or the refusal to answer with. What the log may say of a
// refusal goes into logNote, never the password (nor the login, which may be
// a password typed into the wrong box).
struct LoginOutcome {
    std::unique_ptr<PgConnection> connection;
    ApiError refusal = ApiError::Internal;
    std::string logNote;
};

// Connects to server (its user is ignored) as login with password, and
// checks that the login is a learner of the class there.
LoginOutcome logInAsLearner(const ClassConnection& server, const std::string& login, const std::string& password);
