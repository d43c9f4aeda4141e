// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_report.h"

#include "class/class_error.h"
#include "class/pg_connection.h"

namespace {

// Runs a query of the teacher's; the server's refusal becomes NotTeacher.
PgResult teachersQuery(PgConnection& server, const char* sql, const std::vector<PgParam>& params)
{
    try {
        return server.run(sql, params);
    } catch (const ClassError& error) {
        // 42501 is PostgreSQL's code for insufficient privilege, which statementFailureKind would
        // leave as Server. The text and the code are carried over into the new error.
        if (error.sqlState() == "42501")
            throw ClassError(ClassError::Kind::NotTeacher, error.what(), error.sqlState());
        // Rethrows the same error with its kind kept, so a busy server is still reported as Busy.
        throw;
    }
}

} // namespace

std::vector<LearnerProgress> learnerProgress(PgConnection& server, const std::string& timeZone, int64_t today)
{
    // The left join keeps learners who have no totals yet: their counts become 0 and their time an
    // empty string. GREATEST skips a null, so one of the two times is enough. $2 is a day number
    // counted from 1970-01-01, so 19723 means 2024-01-01. HAVING makes the subquery return no row,
    // hence NULL, for a learner with no dated records.
    const PgResult rows = teachersQuery(server, R"(
        SELECT l.name, l.full_name, COALESCE(t.drills, 0), COALESCE(t.answers, 0), COALESCE(t.right_answers, 0),
               COALESCE(to_char(GREATEST(t.last_answer_at, t.last_drill_at) AT TIME ZONE $1, 'YYYY-MM-DD HH24:MI'), ''),
               (SELECT count(*) FILTER (WHERE r.due_on <= date '1970-01-01' + $2::integer)
                FROM plivor.record_totals r WHERE r.learner = l.name AND r.due_on IS NOT NULL
                HAVING count(*) > 0)
        FROM plivor.learners l
        LEFT JOIN plivor.learner_totals t ON t.learner = l.name
        ORDER BY l.name)",
                                        {timeZone, std::to_string(today)});
    std::vector<LearnerProgress> learners;
    for (int row = 0; row < rows.rows(); ++row) {
        LearnerProgress learner{rows.text(row, 0),    rows.text(row, 1), rows.integer(row, 2), rows.integer(row, 3),
                                rows.integer(row, 4), rows.text(row, 5), std::nullopt};
        // NULL stays nullopt, no record having a due date, while 0 means that dated records exist
        // and none is due.
        if (!rows.isNull(row, 6))
            learner.dueRecords = rows.integer(row, 6);
        learners.push_back(std::move(learner));
    }
    return learners;
}

ClassFiles classFiles(PgConnection& server, int limit)
{
    // row_number counts handed-out files and the others separately, and the limit binds only the
    // others: with a limit of 2, three handed-out files and five others give five rows. The query
    // starts from the answers, so a handed-out file nobody has answered is not listed.
    const PgResult rows = teachersQuery(server, R"(
        SELECT file, handed_out FROM (
            SELECT t.file, p.name IS NOT NULL AS handed_out, max(t.last_at) AS last_at,
                   row_number() OVER (PARTITION BY p.name IS NOT NULL ORDER BY max(t.last_at) DESC, t.file) AS place
            FROM plivor.record_totals t LEFT JOIN plivor.published_files p ON p.name = t.file
            GROUP BY t.file, p.name) files
        WHERE handed_out OR place <= $1
        ORDER BY handed_out DESC, last_at DESC, file)",
                                        {std::to_string(limit)});
    ClassFiles files;
    // Pushing in row order keeps the latest answered file at the front of each list, which
    // classRecord relies on when it takes front().
    for (int row = 0; row < rows.rows(); ++row)
        (rows.boolean(row, 1) ? files.handedOut : files.others).push_back(rows.text(row, 0));
    return files;
}

std::vector<ClassMissedRecord> classMostMissed(PgConnection& server, const std::string& file, int limit)
{
    // In ORDER BY the bare names wrong and asked mean the output sums, while inside FILTER wrong
    // is the row's own column. Among equal sums the record asked less often comes first: 5 wrong
    // of 6 goes before 5 of 20. Grouping by english as well keeps counts apart when a record
    // number has carried different texts.
    const PgResult rows = teachersQuery(server, R"(
        SELECT record_number, english, sum(wrong) AS wrong, sum(asked) AS asked,
               count(*) FILTER (WHERE wrong > 0), count(*)
        FROM plivor.record_totals
        WHERE file = $1
        GROUP BY record_number, english
        HAVING sum(wrong) > 0
        ORDER BY wrong DESC, asked, max(last_wrong_at) DESC, record_number
        LIMIT $2)",
                                        {file, std::to_string(limit)});
    std::vector<ClassMissedRecord> missed;
    for (int row = 0; row < rows.rows(); ++row)
        missed.push_back({static_cast<int32_t>(rows.integer(row, 0)), rows.text(row, 1), rows.integer(row, 2),
                          rows.integer(row, 3), rows.integer(row, 4), rows.integer(row, 5)});
    return missed;
}

std::vector<WeekResult> weeklyResults(PgConnection& server, const std::string& timeZone)
{
    // The inner AT TIME ZONE turns the instant into local time, so that date_trunc cuts at the
    // local Monday midnight; the outer one turns that back into an instant. In Asia/Tokyo, Sunday
    // 15:00 UTC already opens the new week. A week without rows is absent from the result, not
    // zero.
    const PgResult rows = teachersQuery(server, R"(
        SELECT (extract(epoch FROM date_trunc('week', quarter AT TIME ZONE $1) AT TIME ZONE $1) * 1000)::bigint
                   AS week,
               sum(answers), sum(right_answers)
        FROM plivor.quarter_totals
        GROUP BY week
        ORDER BY week)",
                                        {timeZone});
    std::vector<WeekResult> weeks;
    for (int row = 0; row < rows.rows(); ++row)
        weeks.push_back({rows.integer(row, 0), rows.integer(row, 1), rows.integer(row, 2)});
    return weeks;
}
