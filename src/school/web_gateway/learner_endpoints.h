// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web_gateway/api_reply.h"

#include <string>

class PgConnection;

// What a logged-in learner asks of the class, answered over the learner's
// own connection; the server's rules decide what it holds for them. A
// failure of the server is thrown as a ClassError.

// {"files": [{"name", "title", "publishedAtMs"}]}, the newest first.
Reply listFiles(PgConnection& server);
// The question file's bytes as handed out.
Reply sendFile(PgConnection& server, const std::string& name);
// One of its voices, typed by its name's extension.
Reply sendVoice(PgConnection& server, const std::string& file, const std::string& voice);
// Stores a batch of answers and drill ends (answer_batch.h) in one
// transaction, each row once however often it is sent: {"stored": rows}.
// A row the server refuses as impossible: 422 with its id, found by storing
// the rows one by one up to it (those before it are kept, as they would be
// when sent again without it).
Reply storeAnswers(PgConnection& server, const std::string& body);
