// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_schema_bounds.h"

namespace class_schema {

namespace {

// The limits go into the SQL as plain digits, 20'000 as 20000, because constraints and function
// bodies take no bound parameters.
std::string number(int value)
{
    return std::to_string(value);
}

// Rules every row meets, whoever writes it. NOT VALID: rows of an older
// class are kept as they are; every new row is checked.
std::string rowChecks()
{
    using namespace bounds;
    return R"(
    ALTER TABLE plivor.answers
        ADD CONSTRAINT answer_in_range CHECK (
            record_number BETWEEN 0 AND )"
           + number(HighestRecordNumber) + R"(
            AND seconds >= 0 AND seconds <= )"
           + number(LongestSeconds) + R"(
            AND octet_length(file) BETWEEN 1 AND )"
           + number(FileNameBytes) + R"(
            AND octet_length(english) <= )"
           + number(EnglishBytes) + R"( AND octet_length(answer) <= )" + number(EnglishBytes) + R"(
            AND octet_length(record) <= )"
           + number(RecordBytes) + R"() NOT VALID;
    ALTER TABLE plivor.drills
        ADD CONSTRAINT drill_in_range CHECK (
            asked BETWEEN 0 AND )"
           + number(HighestRecordNumber) + R"( AND correct BETWEEN 0 AND asked
            AND percent BETWEEN 0 AND 100
            AND octet_length(file) BETWEEN 1 AND )"
           + number(FileNameBytes) + R"() NOT VALID;
)";
}

// What a learner's own rows must meet beyond that, checked on the rows a
// statement adds: times within a year before the server's clock and a day
// after it, and no more rows a day (the server's day in UTC) than a learner
// can answer. The class's owner, who may write rows for others, is not held.
std::string learnerChecks(const std::string& rows, const char* time, const char* counter, int perDay)
{
    // The statement's rows are added to the day's count first and the sum is checked after. With
    // 19,990 answers counted today, 10 more make 20,000 and pass; 11 make 20,001, and the
    // exception undoes the count together with the insert. Rows count on the day they arrive, not
    // the day they were answered, so a backlog sent at once falls on one day. now() stands still
    // within a transaction, so both statements mean the same day even around midnight.
    // session_user is needed because current_user is the function's owner here. counter serves as
    // column name and as the word in the message.
    return R"(
        IF EXISTS (SELECT 1 FROM )"
           + rows + " WHERE learner = session_user AND NOT (" + time + R"( BETWEEN now() - interval '1 year'
                                                                  AND now() + interval '1 day')) THEN
            RAISE EXCEPTION 'a time more than a year before the server''s clock or a day after it'
                USING ERRCODE = 'check_violation';
        END IF;
        INSERT INTO plivor.learner_days AS d(learner, day, )"
           + counter + R"()
        SELECT learner, (now() AT TIME ZONE 'UTC')::date, count(*) FROM )"
           + rows + R"( WHERE learner = session_user GROUP BY learner
        ON CONFLICT (learner, day) DO UPDATE SET )"
           + counter + " = d." + counter + " + excluded." + counter + R"(;
        IF EXISTS (SELECT 1 FROM plivor.learner_days WHERE learner = session_user
                   AND day = (now() AT TIME ZONE 'UTC')::date AND )"
           + counter + " > " + number(perDay) + R"() THEN
            RAISE EXCEPTION 'more than )"
           + number(perDay) + " " + counter + R"( of one learner in a day'
                USING ERRCODE = 'check_violation';
        END IF;
)";
}

// The totals of a relation of answers, each row of them a learner's own:
// per learner, per learner and record (the English sentence by its hash),
// per learner and quarter-hour. Rows are taken in key order, so that two
// statements of the same learner never wait for each other crosswise.
std::string answersIntoTotals(const std::string& answers)
{
    // Rows are grouped by the hash alone, so the sentence itself has to come from an aggregate,
    // and min(english) supplies it; on conflict the stored sentence stays. The GROUP BY
    // expressions and the conflict key must name the same columns as the primary keys made in
    // boundsScript, or the upsert fails. The same text serves twice: over plivor.answers to build
    // the totals anew, and over new_answers in the trigger.
    return R"(
        INSERT INTO plivor.learner_totals AS t(learner, answers, right_answers, last_answer_at)
        SELECT learner, count(*), count(*) FILTER (WHERE correct), max(answered_at)
        FROM )"
           + answers + R"( GROUP BY learner ORDER BY learner
        ON CONFLICT (learner) DO UPDATE SET
            answers = t.answers + excluded.answers,
            right_answers = t.right_answers + excluded.right_answers,
            last_answer_at = GREATEST(t.last_answer_at, excluded.last_answer_at);
        INSERT INTO plivor.record_totals AS t(learner, file, record_number, english_key, english, asked, wrong,
                                              last_at, last_wrong_at, due_on)
        SELECT learner, file, record_number, md5(english), min(english), count(*),
               count(*) FILTER (WHERE NOT correct), max(answered_at), max(answered_at) FILTER (WHERE NOT correct),
               max(due_on)
        FROM )"
           + answers + R"( GROUP BY learner, file, record_number, md5(english)
        ORDER BY learner, file, record_number, md5(english)
        ON CONFLICT (learner, file, record_number, english_key) DO UPDATE SET
            asked = t.asked + excluded.asked,
            wrong = t.wrong + excluded.wrong,
            last_at = GREATEST(t.last_at, excluded.last_at),
            last_wrong_at = GREATEST(t.last_wrong_at, excluded.last_wrong_at),
            -- What was sent last is the learner's latest schedule.
            due_on = COALESCE(excluded.due_on, t.due_on);
        INSERT INTO plivor.quarter_totals AS t(learner, quarter, answers, right_answers)
        SELECT learner, to_timestamp(floor(extract(epoch FROM answered_at) / 900) * 900) AS quarter,
               count(*), count(*) FILTER (WHERE correct)
        FROM )"
           + answers + R"( GROUP BY learner, quarter ORDER BY learner, quarter
        ON CONFLICT (learner, quarter) DO UPDATE SET
            answers = t.answers + excluded.answers,
            right_answers = t.right_answers + excluded.right_answers;
)";
}

// Writes the same learner_totals row as answersIntoTotals but other columns, so the two can run in
// either order. It adds to what is there, so running it over all of plivor.drills gives right
// counts just when the table was emptied before.
std::string drillsIntoTotals(const std::string& drills)
{
    // GREATEST keeps the later time when an older drill arrives late, and takes the new one where
    // last_drill_at is still null because the learner had sent only answers.
    return R"(
        INSERT INTO plivor.learner_totals AS t(learner, drills, last_drill_at)
        SELECT learner, count(*), max(ended_at) FROM )"
           + drills + R"( GROUP BY learner ORDER BY learner
        ON CONFLICT (learner) DO UPDATE SET
            drills = t.drills + excluded.drills,
            last_drill_at = GREATEST(t.last_drill_at, excluded.last_drill_at);
)";
}

// The trigger function of a table: checks the statement's new rows, then
// adds them to the totals, with the rights of the class's owner.
std::string checkedAndCounted(const std::string& table, const std::string& body)
{
    // Must match the name that countedOnInsert gave the function in step 3. Under another name a
    // second function would be made that no trigger calls, and the checks would never run.
    const std::string function = "plivor.add_" + table + "_to_totals()";
    // Replacing a function keeps its owner, its revoked rights and the triggers tied to it, so
    // neither REVOKE nor CREATE TRIGGER is repeated. SECURITY DEFINER and search_path are not kept
    // and have to be stated again. The body reads new_answers or new_drills, the names step 3's
    // triggers gave to the inserted rows. An exception in the body undoes the whole inserting
    // statement.
    return "\n    CREATE OR REPLACE FUNCTION " + function + R"( RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    BEGIN
)" + body + R"(
        RETURN NULL;
    END $f$;
)";
}

} // namespace

// Builds the script that takes a class from version 3 to 4: new tables, totals counted again from
// the stored rows, then the row checks and the new trigger functions. The limits are written into
// the class as numbers when the script runs, so changing a constant in bounds does not reach a
// class already at version 4; that takes a further step. The script must run in one transaction,
// because until the functions are replaced the old ones still insert by keys that the new tables
// do not have.
std::string boundsScript()
{
    using namespace bounds;
    // learner_totals keeps its columns and the teacher's right to read it, so it is just emptied;
    // without the TRUNCATE its old counts would be added to again. The two tables that are dropped
    // lose their grants, hence the GRANT near the end. learner_days starts empty, so rows stored
    // earlier do not count towards a day's limit. The old index must go before the new one can
    // take its name.
    return R"(
    -- The totals a learner's inserts write, each row a learner's own.
    DROP TABLE plivor.record_totals, plivor.quarter_totals;
    CREATE TABLE plivor.record_totals(
        learner name NOT NULL,
        file text NOT NULL,
        record_number integer NOT NULL,
        english_key text NOT NULL,
        english text NOT NULL,
        asked bigint NOT NULL,
        wrong bigint NOT NULL,
        last_at timestamptz NOT NULL,
        last_wrong_at timestamptz,
        due_on date,
        PRIMARY KEY (learner, file, record_number, english_key));
    CREATE INDEX record_totals_of_learner ON plivor.record_totals(learner, due_on);
    CREATE INDEX record_totals_by_time ON plivor.record_totals(file, last_at);
    CREATE TABLE plivor.quarter_totals(
        learner name NOT NULL,
        quarter timestamptz NOT NULL,
        answers bigint NOT NULL,
        right_answers bigint NOT NULL,
        PRIMARY KEY (learner, quarter));
    -- Each learner's rows of each of the server's days.
    CREATE TABLE plivor.learner_days(
        learner name NOT NULL,
        day date NOT NULL,
        answers bigint NOT NULL DEFAULT 0,
        drills bigint NOT NULL DEFAULT 0,
        PRIMARY KEY (learner, day));
    -- The English sentence by its hash: a long one fits the index.
    DROP INDEX plivor.answers_of_record;
    CREATE INDEX answers_of_record ON plivor.answers(file, record_number, md5(english))
        INCLUDE (correct, learner, answered_at);
    TRUNCATE plivor.learner_totals;
)" + answersIntoTotals("plivor.answers")
           + drillsIntoTotals("plivor.drills") + rowChecks()
           + checkedAndCounted("answers", learnerChecks("new_answers", "answered_at", "answers", AnswersPerDay)
                                              + answersIntoTotals("new_answers"))
           + checkedAndCounted("drills", learnerChecks("new_drills", "ended_at", "drills", DrillsPerDay)
                                             + drillsIntoTotals("new_drills"))
           + R"(
    DO $$
    DECLARE
        teacher name;
    BEGIN
        SELECT teacher_role INTO teacher FROM plivor.class;
        EXECUTE format('GRANT SELECT ON plivor.record_totals, plivor.quarter_totals TO %I', teacher);
        -- Learners need no temporary tables; the database's owner keeps them.
        EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
        -- Large objects are the database's, and only a superuser may take them away.
        IF (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN
            REVOKE EXECUTE ON FUNCTION lo_create(oid), lo_creat(integer), lo_from_bytea(oid, bytea),
                lo_import(text), lo_import(text, oid) FROM PUBLIC;
        END IF;
    END $$;
)";
}

} // namespace class_schema
