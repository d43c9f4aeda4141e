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
        // 42501 is PostgreSQL's code for insufficient privilege. Any other error goes on
        // unchanged, so a lost connection is not reported as a wrong login.
        if (error.sqlState() == "42501")
            throw ClassError(ClassError::Kind::NotTeacher, error.what(), error.sqlState());
        throw;
    }
}

} // namespace

std::vector<LearnerProgress> learnerProgress(PgConnection& server, const std::string& timeZone)
{
    // Answers and drills are each counted down to one row per learner before the join. Joined row
    // by row they would multiply: 40 answers and 3 drills would count as 120 of each. The left
    // joins keep a learner who has sent nothing, with COALESCE turning the missing counts into 0.
    // GREATEST passes over a NULL, so one kind of row is enough for a time.
    const PgResult rows = teachersQuery(server, R"(
        SELECT l.name, l.full_name, COALESCE(d.drills, 0), COALESCE(a.answers, 0), COALESCE(a.right_answers, 0),
               COALESCE(to_char(GREATEST(a.last_at, d.last_at) AT TIME ZONE $1, 'YYYY-MM-DD HH24:MI'), '')
        FROM plivor.learners l
        LEFT JOIN (SELECT learner, count(*) AS answers, count(*) FILTER (WHERE correct) AS right_answers,
                          max(answered_at) AS last_at
                   FROM plivor.answers GROUP BY learner) a ON a.learner = l.name
        LEFT JOIN (SELECT learner, count(*) AS drills, max(ended_at) AS last_at
                   FROM plivor.drills GROUP BY learner) d ON d.learner = l.name
        ORDER BY l.name)",
                                        {timeZone});
    std::vector<LearnerProgress> learners;
    // Columns are read by position, so the SELECT list and the fields of LearnerProgress must keep
    // the same order.
    for (int row = 0; row < rows.rows(); ++row)
        learners.push_back({rows.text(row, 0), rows.text(row, 1), rows.integer(row, 2), rows.integer(row, 3),
                            rows.integer(row, 4), rows.text(row, 5)});
    return learners;
}

std::vector<std::string> classFiles(PgConnection& server)
{
    // Grouping gives each file once, placed by its newest answer; files with equal times go by
    // name.
    const PgResult rows =
        teachersQuery(server, "SELECT file FROM plivor.answers GROUP BY file ORDER BY max(answered_at) DESC, file", {});
    std::vector<std::string> files;
    for (int row = 0; row < rows.rows(); ++row)
        files.push_back(rows.text(row, 0));
    return files;
}

std::vector<ClassMissedRecord> classMostMissed(PgConnection& server, const std::string& file, int limit)
{
    // A record is its number together with its English, so a sentence that was changed under the
    // same number is counted apart. A learner who misses a record twice adds 2 to wrong but 1 to
    // the learners who missed it. HAVING drops records nobody missed, before the limit is applied.
    const PgResult rows = teachersQuery(server, R"(
        SELECT record_number, english,
               count(*) FILTER (WHERE NOT correct) AS wrong, count(*) AS asked,
               count(DISTINCT learner) FILTER (WHERE NOT correct), count(DISTINCT learner)
        FROM plivor.answers
        WHERE file = $1
        GROUP BY record_number, english
        HAVING count(*) FILTER (WHERE NOT correct) > 0
        ORDER BY wrong DESC, asked, max(answered_at) FILTER (WHERE NOT correct) DESC, record_number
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
    // The first AT TIME ZONE gives the local clock time, which is cut back to Monday midnight; the
    // second turns that midnight into an instant again, sent as milliseconds since 1970. With
    // Asia/Tokyo, an answer on Sunday at 16:00 UTC is Monday 01:00 there and falls in the week
    // starting Sunday 15:00 UTC. A week without answers has no row.
    const PgResult rows = teachersQuery(server, R"(
        SELECT (extract(epoch FROM date_trunc('week', answered_at AT TIME ZONE $1) AT TIME ZONE $1) * 1000)::bigint
                   AS week,
               count(*), count(*) FILTER (WHERE correct)
        FROM plivor.answers
        GROUP BY week
        ORDER BY week)",
                                        {timeZone});
    std::vector<WeekResult> weeks;
    for (int row = 0; row < rows.rows(); ++row)
        weeks.push_back({rows.integer(row, 0), rows.integer(row, 1), rows.integer(row, 2)});
    return weeks;
}
