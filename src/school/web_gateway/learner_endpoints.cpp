// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_endpoints.h"

#include "class/class_error.h"
#include "class/class_publishing.h"
#include "class/entry_upload.h"
#include "web_gateway/answer_batch.h"
#include "web_gateway/content_types.h"
#include "web_gateway/request_names.h"

#include <nlohmann/json.hpp>

namespace {

// Answers a learner's requests for the published files, a question file, a voice and the storing
// of answers, over the connection the caller hands in. Names are checked before the server is
// asked, and what the server does not hold becomes an error reply. A ClassError passes through to
// the caller, except the refusal of a row, which storeAnswers turns into a reply. It sends the
// batch as a whole first and goes row by row only after such a refusal.
Reply bytesReply(std::string bytes, const char* contentType)
{
    return {200, contentType, std::move(bytes), {}};
}

// The server's refusal of a row as impossible or too large: sending it again
// cannot help.
bool refusesRow(const ClassError& error)
{
    return error.kind() == ClassError::Kind::RowRefused;
}

} // namespace

Reply listFiles(PgConnection& server)
{
    nlohmann::json files = nlohmann::json::array();
    for (const PublishedFile& file : publishedFiles(server))
        files.push_back({{"name", file.name}, {"title", file.title}, {"publishedAtMs", file.publishedAtMs}});
    return jsonReply({{"files", files}});
}

Reply sendFile(PgConnection& server, const std::string& name)
{
    if (!isPlainUtf8Name(name))
        return errorReply(ApiError::BadName);
    std::optional<std::string> bytes = readPublished(server, name);
    return bytes ? bytesReply(std::move(*bytes), "application/octet-stream") : errorReply(ApiError::FileMissing);
}

Reply sendVoice(PgConnection& server, const std::string& file, const std::string& voice)
{
    if (!isPlainUtf8Name(file) || !isPlainVoiceName(voice))
        return errorReply(ApiError::BadName);
    std::optional<std::string> bytes = readPublishedVoice(server, file, voice);
    return bytes ? bytesReply(std::move(*bytes), soundTypeOf(voice)) : errorReply(ApiError::FileMissing);
}

Reply storeAnswers(PgConnection& server, const std::string& body)
{
    const AnswerBatch batch = readAnswerBatch(body);
    if (batch.refusal)
        return errorReply(*batch.refusal, batch.refusedId);
    // Counts the entries of the batch, not the rows newly written, so a batch sent again gets the
    // same answer.
    const nlohmann::json stored = {{"stored", batch.entries.size()}};
    if (batch.entries.empty())
        return jsonReply(stored);
    try {
        uploadEntries(server, batch.entries);
        return jsonReply(stored);
    } catch (const ClassError& error) {
        if (!refusesRow(error))
            throw;
    }
    // Entries and ids run in parallel. If row 2 of five is refused, rows 0 and 1 are stored, the
    // reply carries ids[2], and rows 3 and 4 are not tried.
    for (size_t row = 0; row < batch.entries.size(); ++row) {
        try {
            uploadEntries(server, {batch.entries[row]});
        } catch (const ClassError& error) {
            if (!refusesRow(error))
                throw;
            return errorReply(ApiError::Refused, batch.ids[row]);
        }
    }
    // Each row went through by itself although the batch was refused, so there is no id to name.
    return errorReply(ApiError::Refused);
}
