// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/history_outbox.h"
#include "web_gateway/api_reply.h"

#include <optional>
#include <string>
#include <vector>

// A batch of answers and drill ends as the page sends it, read into the
// outbox entries the desktop's sender sends:
//   {"answers": [{"id", "answeredAtMs", "file", "recordNumber", "record": [11 lines],
//                 "english", "answer", "right", "seconds"}],
//    "drills": [{"id", "endedAtMs", "file", "asked", "right", "percent"}]}
// with the drill's texts as base64 of their code page 932 bytes and the ids
// made in the browser (UUIDs).
struct AnswerBatch {
    std::vector<OutboxEntry> entries;
    // Each entry's id as the page wrote it.
    std::vector<std::string> ids;
    // BadRequest for a body that is no such batch (or a row without an id);
    // Refused for a row whose values cannot be an answer or a drill end.
    std::optional<ApiError> refusal;
    // The id of the refused row.
    std::string refusedId;
};

AnswerBatch readAnswerBatch(const std::string& body);

// A UUID as the server takes it: 32 lower-case hexadecimal digits, from the
// same with or without its four hyphens; nothing for anything else.
std::optional<std::string> clientIdOf(const std::string& uuid);
