// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

// What the gateway answers a request with.
struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

// The gateway's refusals, each with its status, its code for the page and
// its message for the learner.
enum class ApiError {
    BadRequest,
    BadName,
    Login,
    Session,
    Csrf,
    NotLearner,
    NotFound,
    FileMissing,
    Method,
    TooLarge,
    Refused,
    Rate,
    LoginRate,
    Internal,
    Server,
    ServerVersion,
};

// {"error": code, "message": Japanese text}, and "id": the row refused, when given.
Reply errorReply(ApiError error, const std::string& refusedId = {});
int statusOf(ApiError error);
// The JSON as UTF-8, with its status.
Reply jsonReply(const nlohmann::json& body, int status = 200);
