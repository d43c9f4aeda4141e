// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_list.h"

#include "class/class_error.h"
#include "class/server_text.h"
#include "data/csv_rows.h"

#include <algorithm>
#include <set>

namespace {

// PostgreSQL keeps names of at most 63 bytes and cuts longer ones silently.
constexpr size_t LongestName = 63;

bool isBlank(const std::vector<std::string>& fields)
{
    // A row of nothing but commas counts as blank too, as spreadsheets write for empty rows.
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); });
}

std::string lowered(std::string text)
{
    // Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact and the
    // locale plays no part.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::string loginNameProblem(std::string_view name)
{
    if (name.empty())
        return "the login name is empty";
    // The limit counts bytes, not characters: at three bytes each, 21 kanji make 63 bytes and
    // pass, while 22 make 66 and fail.
    if (name.size() > LongestName)
        return "the login name is longer than 63 bytes";
    if (!isValidUtf8(name))
        return "the login name is not UTF-8";
    // The cast matters where char is signed: bytes of 0x80 and above would be negative there, and
    // every Japanese name would count as holding control characters.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "the login name holds a control character";
    // front() and back() need a name that is not empty, which the first check has made sure of.
    if (name.front() == ' ' || name.back() == ' ')
        return "the login name starts or ends with a space";
    // Compared without regard to case, so "PG_anna" is turned down as well. A name shorter than
    // three bytes simply does not match.
    if (lowered(std::string(name.substr(0, 3))) == "pg_")
        return "names starting with \"pg_\" are PostgreSQL's own";
    // Words that name a role in SQL or a group of roles in pg_hba.conf: a
    // role of that name would be taken for them wherever it is not quoted.
    for (const char* word : {"current_user", "current_role", "session_user", "user", "public", "none", "all",
                             "samerole", "samegroup", "replication"})
        if (lowered(std::string(name)) == word)
            return "\"" + std::string(name) + "\" is a word of SQL or pg_hba.conf, not a name";
    return {};
}

std::vector<Learner> readLearnerList(std::string_view text)
{
    // Left in place, the mark would become part of the first field, and neither "login" nor "#"
    // would be recognized there.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<Learner> learners;
    // Names are compared byte for byte, so "Anna" and "anna" are two learners.
    std::set<std::string> seen;
    // Stays true across comments and blank lines, so a header may follow them. The first row with
    // content clears it.
    bool firstLine = true;
    for (csv::Row& row : csv::readRows(text)) {
        // Throws, so none of the checks below returns to the loop after a mistake, and the caller
        // gets no partial list.
        const auto fail = [&row](const std::string& why) {
            throw ClassError(ClassError::Kind::Setup, "line " + std::to_string(row.line) + ": " + why);
        };
        // A quote closed lines later would have taken the learners of those lines in.
        if (row.lastLine > row.line)
            fail("a quoted field runs on to line " + std::to_string(row.lastLine)
                 + " (a name holds no line break); is a closing quote missing?");
        std::vector<std::string>& fields = row.fields;
        // Comes before the quote checks, so a stray quote within a comment line does no harm. It
        // relies on a row having at least one field.
        if (fields[0].starts_with("#"))
            continue;
        if (row.fault == csv::Fault::QuoteNeverClosed)
            fail("a quote (\") is never closed");
        if (row.fault == csv::Fault::TextAfterClosingQuote)
            fail("text follows a closing quote (\")");
        if (isBlank(fields))
            continue;
        // Only the first row with content can be a header; a later "login" is read as a learner's
        // name.
        const bool header = firstLine && lowered(fields[0]) == "login";
        firstLine = false;
        if (header)
            continue;
        // Spreadsheets add empty columns at the end of a line.
        while (fields.size() > 2 && fields.back().empty())
            fields.pop_back();
        // "anna,Anna Ito,," arrives as four fields and has been cut to two by now. In "anna,Anna
        // Ito,,x" the last field is filled, so all four remain and the line fails.
        if (fields.size() > 2)
            fail("expected login,full name but found " + std::to_string(fields.size()) + " fields");
        if (const std::string problem = loginNameProblem(fields[0]); !problem.empty())
            fail(problem + ": \"" + fields[0] + "\"");
        // insert() reports false in second when the name was there already, so one call both
        // checks and records it.
        if (!seen.insert(fields[0]).second)
            fail("\"" + fields[0] + "\" is in the list twice");
        if (fields.size() > 1 && !isValidUtf8(fields[1]))
            fail("the full name is not UTF-8");
        // A line with the login alone gives an empty full name.
        learners.push_back({fields[0], fields.size() > 1 ? fields[1] : std::string()});
    }
    return learners;
}
