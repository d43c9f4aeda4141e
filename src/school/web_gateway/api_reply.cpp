// SPDX-License-Identifier: GPL-3.0-or-later
#include "api_reply.h"

#include <nlohmann/json.hpp>

namespace {

// Turns an ApiError into the HTTP reply the page receives. refusalOf is the one place that pairs
// an error with its status, code and message; statusOf and errorReply both read it, so the two
// cannot disagree on a status. errorReply builds the JSON body and passes it to jsonReply, which
// writes out successful bodies as well.
struct Refusal {
    int status;
    const char* code;
    const char* message;
};

// Two errors may share a code and differ only in message: NotFound and FileMissing are both
// "not_found", Rate and LoginRate both "rate". With no default label, a compiler that warns of
// unhandled enumerators can point at a new ApiError; the return after the switch answers such a
// value with 500.
Refusal refusalOf(ApiError error)
{
    switch (error) {
    case ApiError::BadRequest:
        return {400, "bad_request", "要求の形が正しくありません。ページを読み込み直してください。"};
    case ApiError::BadName:
        return {400, "name", "ファイル名が正しくありません。"};
    case ApiError::Login:
        return {401, "login", "ログイン名かパスワードが違います。"};
    case ApiError::Session:
        return {401, "session", "ログインしていないか、ログインの期限が切れました。もう一度ログインしてください。"};
    case ApiError::Csrf:
        return {403, "csrf", "ページを読み込み直してから、もう一度試してください。"};
    case ApiError::NotLearner:
        return {403, "not_learner",
                "このログイン名はクラスの生徒のものではありません。生徒のログイン名で入ってください。"};
    case ApiError::NotFound:
        return {404, "not_found", "見つかりません。"};
    case ApiError::FileMissing:
        return {404, "not_found", "このファイルは配られていません。先生に確かめてください。"};
    case ApiError::Method:
        return {405, "method", "この操作はできません。"};
    case ApiError::TooLarge:
        return {413, "too_large", "送る内容が大きすぎます。"};
    case ApiError::Refused:
        return {422, "refused", "クラスのサーバーがこの記録を受け取りませんでした。"};
    case ApiError::Rate:
        return {429, "rate", "アクセスが多すぎます。少し待ってからもう一度試してください。"};
    case ApiError::LoginRate:
        return {429, "rate", "ログインの試みが多すぎます。1 分ほど待ってからもう一度試してください。"};
    case ApiError::Internal:
        return {500, "internal", "ゲートウェイで問題が起きました。しばらくしてからもう一度試してください。"};
    case ApiError::Server:
        return {503, "server", "クラスのサーバーに接続できません。しばらくしてからもう一度試してください。"};
    case ApiError::ServerVersion:
        return {503, "server", "クラスのサーバーの版がこのゲートウェイと合いません。先生に知らせてください。"};
    }
    return {500, "internal", "ゲートウェイで問題が起きました。しばらくしてからもう一度試してください。"};
}

} // namespace

int statusOf(ApiError error)
{
    return refusalOf(error).status;
}

Reply errorReply(ApiError error, const std::string& refusedId)
{
    const Refusal refusal = refusalOf(error);
    nlohmann::json body = {{"error", refusal.code}, {"message", refusal.message}};
    // Without a refused row the body has no "id" key at all, rather than an empty one.
    if (!refusedId.empty())
        body["id"] = refusedId;
    return jsonReply(body, refusal.status);
}

Reply jsonReply(const nlohmann::json& body, int status)
{
    // Text the server holds is UTF-8 already; anything else would be replaced, never refused.
    return {status, "application/json", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), {}};
}
