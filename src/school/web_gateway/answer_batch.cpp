// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_batch.h"

#include "data/base64.h"
#include "web_gateway/request_names.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A record of a question file is eleven lines.
constexpr size_t RecordLines = 11;
// Milliseconds since 1970 up to the end of the year 9999.
constexpr int64_t LatestMs = 253'402'300'799'999;
// Counts are checked against this before they are cast to int32_t, so the cast cannot change them.
constexpr int64_t LargestCount = std::numeric_limits<int32_t>::max();
// No answer takes longer than a hundred days.
constexpr double LongestSeconds = 100.0 * 24 * 60 * 60;
// The batch is an object of arrays of objects of arrays of texts: nothing deeper is kept.
constexpr int DeepestValue = 4;

// A row's value was missing or of the wrong kind.
struct WrongValue {};

// Throws WrongValue for a missing member, which readRows turns into a refusal of the batch. A JSON
// null does count as found and is left to the caller's check of its kind.
const json& member(const json& row, const char* name)
{
    const auto found = row.find(name);
    if (found == row.end())
        throw WrongValue{};
    return *found;
}

int64_t wholeNumber(const json& row, const char* name, int64_t highest)
{
    const json& value = member(row, name);
    // 5.0 is refused here too, as JSON's parser keeps it as a floating-point number.
    if (!value.is_number_integer())
        throw WrongValue{};
    // Compared as unsigned first, because a number beyond int64_t's range would come out of the
    // conversion below changed: 18446744073709551615 would read as -1.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(highest))
        throw WrongValue{};
    const int64_t number = value.get<int64_t>();
    if (number < 0 || number > highest)
        throw WrongValue{};
    return number;
}

std::string fileName(const json& row)
{
    const json& value = member(row, "file");
    // The kind is tested before get, whose own exception for a wrong kind readRows would not
    // catch.
    if (!value.is_string() || !isPlainUtf8Name(value.get<std::string>()))
        throw WrongValue{};
    return value.get<std::string>();
}

// Such texts travel as base64 because a JSON string holds only Unicode text, not arbitrary bytes.
std::string bytes(const json& value)
{
    if (!value.is_string())
        throw WrongValue{};
    std::optional<std::string> decoded = base64::decoded(value.get<std::string>());
    if (!decoded)
        throw WrongValue{};
    return std::move(*decoded);
}

AnsweredQuestion answerOf(const json& row)
{
    AnsweredQuestion answer;
    answer.answeredAtMs = wholeNumber(row, "answeredAtMs", LatestMs);
    answer.file = fileName(row);
    answer.recordNumber = static_cast<int32_t>(wholeNumber(row, "recordNumber", LargestCount));
    const json& record = member(row, "record");
    if (!record.is_array() || record.size() != RecordLines)
        throw WrongValue{};
    for (const json& line : record)
        answer.record.push_back(bytes(line));
    answer.english = bytes(member(row, "english"));
    answer.answer = bytes(member(row, "answer"));
    const json& right = member(row, "right");
    const json& seconds = member(row, "seconds");
    if (!right.is_boolean() || !seconds.is_number())
        throw WrongValue{};
    answer.right = right.get<bool>();
    answer.seconds = seconds.get<double>();
    // Accepts 0 to 8,640,000 seconds, both ends included.
    if (!std::isfinite(answer.seconds) || answer.seconds < 0 || answer.seconds > LongestSeconds)
        throw WrongValue{};
    return answer;
}

EndedDrill drillOf(const json& row)
{
    EndedDrill drill;
    drill.endedAtMs = wholeNumber(row, "endedAtMs", LatestMs);
    drill.file = fileName(row);
    drill.asked = static_cast<int32_t>(wholeNumber(row, "asked", LargestCount));
    drill.right = static_cast<int32_t>(wholeNumber(row, "right", LargestCount));
    drill.percent = wholeNumber(row, "percent", 100);
    return drill;
}

// Reads the rows of one array of the batch; false when the batch is refused.
template <typename Read>
bool readRows(const json& batch, const char* name, Read read, AnswerBatch& into)
{
    const auto rows = batch.find(name);
    // A batch may leave out either array; that counts as having no rows of the kind.
    if (rows == batch.end())
        return true;
    if (!rows->is_array()) {
        into.refusal = ApiError::BadRequest;
        return false;
    }
    for (const json& row : *rows) {
        // A row that is not an object gets the same end iterator as one without an id, so one test
        // below covers both.
        const auto id = row.is_object() ? row.find("id") : row.end();
        const std::optional<std::string> clientId =
            id != row.end() && id->is_string() ? clientIdOf(id->get<std::string>()) : std::nullopt;
        if (!clientId) {
            into.refusal = ApiError::BadRequest;
            return false;
        }
        try {
            // read(row) runs before anything is added, so a wrong value leaves entries and ids the
            // same length. The entry takes the id in its uniform form, while ids keeps the
            // client's own spelling.
            into.entries.push_back({0, *clientId, read(row), std::nullopt});
            into.ids.push_back(id->get<std::string>());
        } catch (const WrongValue&) {
            // This row has a usable id, so the refusal can name it; a row without one makes the
            // whole batch a BadRequest. Rows read earlier stay in the batch, so refusal must be
            // looked at first.
            into.refusal = ApiError::Refused;
            into.refusedId = id->get<std::string>();
            return false;
        }
    }
    return true;
}

} // namespace

// Accepts 36 characters with hyphens in the usual places or 32 bare hex digits, and gives 32
// lower-case digits, so that spellings of one id compare equal:
// "123E4567-E89B-12D3-A456-426614174000" gives "123e4567e89b12d3a456426614174000".
std::optional<std::string> clientIdOf(const std::string& uuid)
{
    std::string digits;
    for (size_t i = 0; i < uuid.size(); ++i) {
        const char c = uuid[i];
        if (uuid.size() == 36 && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (c != '-')
                return std::nullopt;
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (digits.size() != 32)
        return std::nullopt;
    return digits;
}

AnswerBatch readAnswerBatch(const std::string& body)
{
    AnswerBatch batch;
    // The batch itself is at depth 0, "answers" at 1, a row at 2, its "record" at 3 and the lines
    // at 4. Whatever lies deeper is dropped during parsing, so deep nesting is not built up in
    // memory.
    const json::parser_callback_t shallowOnly = [](int depth, json::parse_event_t, json&) {
        return depth <= DeepestValue;
    };
    // The last argument turns parse exceptions off: malformed JSON gives a discarded value, which
    // is no object and so becomes a BadRequest.
    const json parsed = json::parse(body, shallowOnly, false);
    if (!parsed.is_object()) {
        batch.refusal = ApiError::BadRequest;
        return batch;
    }
    // Drills are read only when the answers were accepted, so a later refusal never replaces the
    // first.
    if (readRows(parsed, "answers", answerOf, batch))
        readRows(parsed, "drills", drillOf, batch);
    return batch;
}
