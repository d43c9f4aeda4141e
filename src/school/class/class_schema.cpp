// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_schema.h"

#include "class/class_error.h"
#include "class/class_schema_bounds.h"
#include "class/pg_connection.h"

namespace class_schema {

namespace {

// The class itself: its version and its two roles, in a table of one row.
const char* const ClassTable = R"(
    CREATE SCHEMA plivor;
    REVOKE ALL ON SCHEMA plivor FROM PUBLIC;
    CREATE TABLE plivor.class(
        only_row boolean PRIMARY KEY DEFAULT true CHECK (only_row),
        schema_version integer NOT NULL,
        teacher_role name NOT NULL,
        learners_role name NOT NULL);
)";

// Adds the answers of a relation (the new rows of a statement, or every row
// when the totals are first made) to the running totals. Rows are taken in
// key order, so that two senders never wait for each other crosswise.
std::string addAnswersToTotals(const std::string& answers)
{
    // The relation's name is spliced in as SQL text three times, so it must be a table or
    // transition table that has every column read here, due_on included. GROUP BY gives one row
    // per key, which ON CONFLICT DO UPDATE needs: it fails if one statement meets the same target
    // row twice. GREATEST skips nulls, so a batch without a wrong answer leaves last_wrong_at as
    // it was, and late old answers never move a time back. An answer at epoch second 1000 falls in
    // the quarter floor(1000 / 900) * 900 = 900. An empty relation changes nothing.
    return R"(
        INSERT INTO plivor.learner_totals AS t(learner, answers, right_answers, last_answer_at)
        SELECT learner, count(*), count(*) FILTER (WHERE correct), max(answered_at)
        FROM )"
           + answers + R"( GROUP BY learner ORDER BY learner
        ON CONFLICT (learner) DO UPDATE SET
            answers = t.answers + excluded.answers,
            right_answers = t.right_answers + excluded.right_answers,
            last_answer_at = GREATEST(t.last_answer_at, excluded.last_answer_at);
        INSERT INTO plivor.record_totals AS t(file, record_number, english, learner, asked, wrong, last_at,
                                              last_wrong_at, due_on)
        SELECT file, record_number, english, learner, count(*), count(*) FILTER (WHERE NOT correct),
               max(answered_at), max(answered_at) FILTER (WHERE NOT correct), max(due_on)
        FROM )"
           + answers + R"( GROUP BY file, record_number, english, learner
        ORDER BY file, record_number, english, learner
        ON CONFLICT (file, record_number, english, learner) DO UPDATE SET
            asked = t.asked + excluded.asked,
            wrong = t.wrong + excluded.wrong,
            last_at = GREATEST(t.last_at, excluded.last_at),
            last_wrong_at = GREATEST(t.last_wrong_at, excluded.last_wrong_at),
            -- What was sent last is the learner's latest schedule.
            due_on = COALESCE(excluded.due_on, t.due_on);
        INSERT INTO plivor.quarter_totals AS t(quarter, answers, right_answers)
        SELECT to_timestamp(floor(extract(epoch FROM answered_at) / 900) * 900) AS quarter,
               count(*), count(*) FILTER (WHERE correct)
        FROM )"
           + answers + R"( GROUP BY quarter ORDER BY quarter
        ON CONFLICT (quarter) DO UPDATE SET
            answers = t.answers + excluded.answers,
            right_answers = t.right_answers + excluded.right_answers;
)";
}

// Drills share the learner's row in learner_totals with the answers. A learner whose drill arrives
// first gets a row with answers at its default of 0 and no last_answer_at; addAnswersToTotals then
// adds to that same row, and neither touches the other's columns.
std::string addDrillsToTotals(const std::string& drills)
{
    return R"(
        INSERT INTO plivor.learner_totals AS t(learner, drills, last_drill_at)
        SELECT learner, count(*), max(ended_at) FROM )"
           + drills + R"( GROUP BY learner ORDER BY learner
        ON CONFLICT (learner) DO UPDATE SET
            drills = t.drills + excluded.drills,
            last_drill_at = GREATEST(t.last_drill_at, excluded.last_drill_at);
)";
}

// A trigger on plivor.<table> that adds the rows each statement inserts to
// the totals: its function reads them as new_<table>, with the rights of the
// class's owner, so that learners need none on the totals.
std::string countedOnInsert(const std::string& table, std::string (*addToTotals)(const std::string& rows))
{
    // The one text, such as plivor.add_answers_to_totals(), names the function where it is
    // created, revoked and tied to the trigger. The version 4 script replaces the function under
    // the same name, so a change here must be made there too.
    const std::string function = "plivor.add_" + table + "_to_totals()";
    // The trigger runs inside the inserting statement, so an error in the totals undoes the insert
    // as well. A row skipped by ON CONFLICT DO NOTHING is not in the new_ relation, so sending it
    // again does not count it twice. With search_path held to pg_catalog and pg_temp, the tables
    // must be written with their plivor prefix. PostgreSQL lets PUBLIC execute a new function by
    // default, hence the REVOKE; firing the trigger does not need that right. The value returned
    // by an AFTER statement trigger is ignored.
    return R"(
    CREATE FUNCTION )"
           + function + R"( RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    BEGIN
)" + addToTotals("new_" + table)
           + R"(
        RETURN NULL;
    END $f$;
    REVOKE ALL ON FUNCTION )"
           + function + R"( FROM PUBLIC;
    CREATE TRIGGER )"
           + table + "_counted AFTER INSERT ON plivor." + table + " REFERENCING NEW TABLE AS new_" + table + R"(
        FOR EACH STATEMENT EXECUTE FUNCTION )"
           + function + R"(;
)";
}

// Running totals the teacher's window reads instead of every answer, kept by
// triggers as rows arrive; learners cannot reach them but through their own
// inserts. A learner's inserts touch only the rows of their own name in the
// first two tables; the quarter-hours, from which weeks are counted in any
// time zone, are the class's.
std::string totalsScript()
{
    // The order matters: due_on must exist before addAnswersToTotals reads it, and the tables
    // before they are filled and granted. The first two inserts count the rows already stored,
    // whose due_on is null; the triggers count those that come later. Filling the totals fires no
    // trigger, as it inserts into neither answers nor drills. Quarter-hours suit time zones such
    // as UTC+05:45, where midnight is 18:15 UTC and so still begins a quarter.
    return R"(
    -- The record's next review day on the learner's machine when the answer
    -- was sent; null where the learner's program keeps no schedule for it.
    ALTER TABLE plivor.answers ADD COLUMN due_on date;
    CREATE TABLE plivor.learner_totals(
        learner name PRIMARY KEY,
        answers bigint NOT NULL DEFAULT 0,
        right_answers bigint NOT NULL DEFAULT 0,
        last_answer_at timestamptz,
        drills bigint NOT NULL DEFAULT 0,
        last_drill_at timestamptz);
    CREATE TABLE plivor.record_totals(
        file text NOT NULL,
        record_number integer NOT NULL,
        english text NOT NULL,
        learner name NOT NULL,
        asked bigint NOT NULL,
        wrong bigint NOT NULL,
        last_at timestamptz NOT NULL,
        last_wrong_at timestamptz,
        due_on date,
        PRIMARY KEY (file, record_number, english, learner));
    CREATE INDEX record_totals_of_learner ON plivor.record_totals(learner, due_on);
    CREATE INDEX record_totals_by_time ON plivor.record_totals(file, last_at);
    CREATE TABLE plivor.quarter_totals(
        quarter timestamptz PRIMARY KEY,
        answers bigint NOT NULL,
        right_answers bigint NOT NULL);
)" + addAnswersToTotals("plivor.answers")
           + addDrillsToTotals("plivor.drills") + countedOnInsert("answers", addAnswersToTotals)
           + countedOnInsert("drills", addDrillsToTotals) + R"(
    DO $$
    DECLARE
        teacher name;
    BEGIN
        SELECT teacher_role INTO teacher FROM plivor.class;
        EXECUTE format('GRANT SELECT ON plivor.learner_totals, plivor.record_totals, plivor.quarter_totals TO %I',
                       teacher);
    END $$;
)";
}

// Each step brings the class from the version before it to its own. The
// role names are read from plivor.class and quoted by the server (%I).
struct Step {
    // The schema version the class has once the script has run, not the one it starts from.
    int version;
    // Run as one text without parameters, which is why the scripts look up the role names
    // themselves.
    std::string script;
};

// The steps must stand in ascending order, because upgrade runs them as they are listed. A class
// already at a step's version never runs that step again, so an edit to step 2 would not reach a
// class at version 3; a change to the schema needs a new step and a higher Version. Later steps
// rely on earlier ones: step 4 drops the index answers_of_record made in step 2 and replaces the
// functions made in step 3. The array is filled at program start, and boundsScript uses just
// literals and constants, so the order in which source files are initialized does not matter.
const Step Steps[] = {
    {1, R"(
    CREATE TABLE plivor.learners(
        name name PRIMARY KEY,
        full_name text NOT NULL DEFAULT '',
        added_at timestamptz NOT NULL DEFAULT now(),
        removed_at timestamptz);
    -- A learner's rows carry the login's name; the id is made on the
    -- learner's machine, so that sending a row twice keeps one.
    CREATE TABLE plivor.answers(
        learner name NOT NULL DEFAULT session_user,
        id uuid NOT NULL,
        answered_at timestamptz NOT NULL,
        file text NOT NULL,
        record_number integer NOT NULL,
        record text NOT NULL,
        english text NOT NULL,
        correct boolean NOT NULL,
        answer text NOT NULL,
        seconds double precision NOT NULL,
        received_at timestamptz NOT NULL DEFAULT now(),
        PRIMARY KEY (learner, id));
    CREATE TABLE plivor.drills(
        learner name NOT NULL DEFAULT session_user,
        id uuid NOT NULL,
        ended_at timestamptz NOT NULL,
        file text NOT NULL,
        asked integer NOT NULL,
        correct integer NOT NULL,
        percent integer NOT NULL,
        received_at timestamptz NOT NULL DEFAULT now(),
        PRIMARY KEY (learner, id));
    ALTER TABLE plivor.answers ENABLE ROW LEVEL SECURITY;
    ALTER TABLE plivor.drills ENABLE ROW LEVEL SECURITY;
    DO $$
    DECLARE
        teacher name;
        learners name;
        rows_table text;
    BEGIN
        SELECT teacher_role, learners_role INTO teacher, learners FROM plivor.class;
        EXECUTE format('GRANT USAGE ON SCHEMA plivor TO %I, %I', teacher, learners);
        EXECUTE format('GRANT SELECT ON plivor.class TO %I, %I', teacher, learners);
        EXECUTE format('GRANT SELECT ON plivor.learners TO %I', teacher);
        FOREACH rows_table IN ARRAY ARRAY['plivor.answers', 'plivor.drills'] LOOP
            -- Learners add rows and read them back; they never change or delete one.
            -- session_user: a learner who sets another role still writes and reads as the login.
            EXECUTE format('GRANT SELECT, INSERT ON %s TO %I', rows_table, learners);
            EXECUTE format('CREATE POLICY learner_adds_own ON %s FOR INSERT TO %I '
                           'WITH CHECK (learner = session_user)', rows_table, learners);
            EXECUTE format('CREATE POLICY learner_reads_own ON %s FOR SELECT TO %I '
                           'USING (learner = session_user)', rows_table, learners);
            EXECUTE format('GRANT SELECT ON %s TO %I', rows_table, teacher);
            EXECUTE format('CREATE POLICY teacher_reads_all ON %s FOR SELECT TO %I USING (true)',
                           rows_table, teacher);
        END LOOP;
    END $$;
)"},
    {2, R"(
    -- Question files handed out, with the voice files their records name.
    -- Names are plain file names: learners' copies are written under them.
    CREATE TABLE plivor.published_files(
        name text PRIMARY KEY CHECK (name <> '' AND strpos(name, '/') = 0 AND name NOT IN ('.', '..')),
        title text NOT NULL,
        content bytea NOT NULL,
        published_at timestamptz NOT NULL DEFAULT now());
    CREATE TABLE plivor.published_voices(
        file text NOT NULL REFERENCES plivor.published_files(name) ON DELETE CASCADE,
        name bytea NOT NULL CHECK (length(name) > 0 AND position('\x2f'::bytea IN name) = 0
                                   AND name NOT IN ('\x2e'::bytea, '\x2e2e'::bytea)),
        content bytea NOT NULL,
        PRIMARY KEY (file, name));
    -- The teacher's window counts on these indexes alone.
    CREATE INDEX answers_of_learner ON plivor.answers(learner) INCLUDE (correct, answered_at);
    CREATE INDEX answers_of_record ON plivor.answers(file, record_number, english)
        INCLUDE (correct, learner, answered_at);
    CREATE INDEX answers_by_time ON plivor.answers(answered_at) INCLUDE (correct);
    CREATE INDEX drills_of_learner ON plivor.drills(learner) INCLUDE (ended_at);
    DO $$
    DECLARE
        teacher name;
        learners name;
    BEGIN
        SELECT teacher_role, learners_role INTO teacher, learners FROM plivor.class;
        -- Everyone in the class reads what was handed out; only the teacher hands out.
        EXECUTE format('GRANT SELECT ON plivor.published_files, plivor.published_voices TO %I, %I',
                       teacher, learners);
        EXECUTE format('GRANT INSERT, UPDATE, DELETE ON plivor.published_files, plivor.published_voices TO %I',
                       teacher);
    END $$;
)"},
    {3, totalsScript()},
    {4, boundsScript()},
};

// Tells a database without a class from other failures by the server's SQLSTATE, which does not
// change with the language of the server's messages as their text may.
bool isMissingClass(const ClassError& error)
{
    // No schema "plivor" (3F000), no table in it (42P01).
    return error.sqlState() == "3F000" || error.sqlState() == "42P01";
}

} // namespace

// Asks in two queries, since reading the version straight away would be an error where there is no
// class, and in PostgreSQL an error spoils the whole transaction. upgrade calls this first and
// must be able to go on and create the class in the same transaction.
std::optional<int> installedVersion(PgConnection& server)
{
    // to_regclass gives null for a table that does not exist instead of raising an error.
    const PgResult exists = server.run("SELECT to_regclass('plivor.class') IS NOT NULL");
    if (!exists.boolean(0, 0))
        return std::nullopt;
    // Row 0 is the only one there can be: the primary key only_row must be true, so a second row
    // would break either the key or the check.
    return static_cast<int>(server.run("SELECT schema_version FROM plivor.class").integer(0, 0));
}

// Reads the names stored when the class was made. The query fails where there is no plivor.class,
// so a caller who is not sure asks installedVersion first.
ClassRoles roles(PgConnection& server)
{
    const PgResult row = server.run("SELECT teacher_role, learners_role FROM plivor.class");
    // The columns must stay in the order of the fields of ClassRoles; both are strings, so a swap
    // would compile and exchange teacher and learners.
    return {row.text(0, 0), row.text(0, 1)};
}

// A database without a class first gets the class table at version 0, then goes through the same
// steps as an old class. The roles given are used just in that case; an existing class keeps the
// ones it stored. With a class at version 2 and toVersion 4, steps 1 and 2 are skipped and 3 and 4
// run. With toVersion at or below the class's version nothing changes, as there are no steps back.
void upgrade(PgConnection& server, const ClassRoles& roles, int toVersion)
{
    std::optional<int> version = installedVersion(server);
    if (!version) {
        server.runScript(ClassTable);
        server.run("INSERT INTO plivor.class(schema_version, teacher_role, learners_role) VALUES (0, $1, $2)",
                   {roles.teacher, roles.learners});
        // Lets the loop below begin with step 1.
        version = 0;
    }
    // Compared with Version, not toVersion: a class beyond what this program knows is refused
    // before anything is changed, even if the caller asked for an older version.
    if (*version > Version)
        throw ClassError(ClassError::Kind::NewerSchema,
                         "the class was set up by a newer PLIVOR (schema " + std::to_string(*version) + ")");
    for (const Step& step : Steps) {
        // version keeps the value found at the start and is not raised in the loop, which is
        // enough because each step appears once in the list.
        if (step.version <= *version || step.version > toVersion)
            continue;
        server.runScript(step.script);
        // Written after the step's script, in the same transaction of the caller, so the number
        // and the tables it describes are kept or rolled back together. The number is sent as text
        // and the server turns it into an integer.
        server.run("UPDATE plivor.class SET schema_version = $1", {std::to_string(step.version)});
    }
}

// One query fetches the version and both memberships, so they describe the same moment. Membership
// is judged before the version, so someone outside the class is told that and not that the
// versions differ. A returned Membership therefore has at least one of the two flags set and a
// version equal to Version.
Membership checkMembership(PgConnection& server)
{
    try {
        // session_user is the login itself, so the answer stays the same after SET ROLE. 'MEMBER'
        // counts indirect membership too, and a superuser passes as a member of both roles.
        // Reading plivor.class needs the rights step 1 grants to the two roles; a login without
        // them gets an error, which is translated in the catch below.
        const PgResult row = server.run("SELECT schema_version, pg_has_role(session_user, learners_role, 'MEMBER'), "
                                        "pg_has_role(session_user, teacher_role, 'MEMBER') FROM plivor.class");
        // Columns 0, 1 and 2 fill version, learner and teacher in the order Membership declares
        // them; swapping the two flags in the query or here would still compile.
        const Membership membership{static_cast<int>(row.integer(0, 0)), row.boolean(0, 1), row.boolean(0, 2)};
        // Reached by a login that may read the class table but belongs to neither role, so the
        // server itself raised no error.
        if (!membership.learner && !membership.teacher)
            throw ClassError(ClassError::Kind::NotInClass, server.user() + " is not a member of this class");
        // With Version at 4, a class at 3 ends here and a class at 5 in the next check. The two
        // kinds stay apart because one calls for an upgrade of the class and the other for a newer
        // program.
        if (membership.version < Version)
            throw ClassError(ClassError::Kind::OlderSchema, "the class's server is at schema version "
                                                                + std::to_string(membership.version)
                                                                + ", this PLIVOR needs " + std::to_string(Version));
        if (membership.version > Version)
            throw ClassError(ClassError::Kind::NewerSchema, "the class's server is at schema version "
                                                                + std::to_string(membership.version)
                                                                + ", this PLIVOR reads " + std::to_string(Version));
        return membership;
    } catch (const ClassError& error) {
        // 42501 is the server's "insufficient privilege", what a login without rights on the
        // schema or table gets. To the caller it means the same as a missing class, so both become
        // NotInClass with the server's own text.
        if (error.sqlState() == "42501" || isMissingClass(error))
            throw ClassError(ClassError::Kind::NotInClass, error.what());
        // Passes on other errors as they were, with their kind and SQLSTATE. The errors thrown
        // inside the try block come through this catch as well.
        throw;
    }
}

} // namespace class_schema
