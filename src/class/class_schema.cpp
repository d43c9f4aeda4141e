// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_schema.h"

#include "class/class_error.h"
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

// Each step brings the class from the version before it to its own. The
// role names are read from plivor.class and quoted by the server (%I).
struct Step {
    // The schema version the class has once the script has run.
    int version;
    // Several statements in one text, which is why upgrade passes it to runScript and not to run.
    const char* script;
};

// Keep the steps in ascending order: upgrade takes them as they stand, and step 2 grants to roles
// and indexes tables that step 1 has set up. A class past a step never runs it again, so a change
// to an old script would reach new classes only; put the change in a new step. Row level security
// shows a login no rows without a matching policy, so a new table that enables it needs policies
// as well as grants.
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
};

// checkMembership reads plivor.class without asking first whether it exists, so a database that
// holds no class shows itself through these errors.
bool isMissingClass(const ClassError& error)
{
    // No schema "plivor" (3F000), no table in it (42P01).
    return error.sqlState() == "3F000" || error.sqlState() == "42P01";
}

} // namespace

// Empty when the database has no class yet, which upgrade takes as the sign to create one.
std::optional<int> installedVersion(PgConnection& server)
{
    // to_regclass gives NULL for a missing table where a plain SELECT would raise an error, and an
    // error inside a transaction would make the server refuse the statements after it.
    const PgResult exists = server.run("SELECT to_regclass('plivor.class') IS NOT NULL");
    if (!exists.boolean(0, 0))
        return std::nullopt;
    // The only_row key allows one row at most, and upgrade inserts it right after creating the
    // table, so row 0 is read without counting.
    return static_cast<int>(server.run("SELECT schema_version FROM plivor.class").integer(0, 0));
}

// Needs an installed class: without the table the query itself fails, unlike installedVersion.
ClassRoles roles(PgConnection& server)
{
    const PgResult row = server.run("SELECT teacher_role, learners_role FROM plivor.class");
    return {row.text(0, 0), row.text(0, 1)};
}

// The roles given are used only when the class is created; an existing class keeps the names
// stored in it.
void upgrade(PgConnection& server, const ClassRoles& roles, int toVersion)
{
    std::optional<int> version = installedVersion(server);
    if (!version) {
        server.runScript(ClassTable);
        // The row must be there before any step runs, since the scripts read the role names from
        // it for their grants. Version 0 lies below every step, so a new class goes through the
        // same loop as an old one.
        server.run("INSERT INTO plivor.class(schema_version, teacher_role, learners_role) VALUES (0, $1, $2)",
                   {roles.teacher, roles.learners});
        version = 0;
    }
    // Tested against this program's Version, not toVersion, and before any step, so a class from a
    // newer program is left untouched.
    if (*version > Version)
        throw ClassError(ClassError::Kind::NewerSchema,
                         "the class was set up by a newer PLIVOR (schema " + std::to_string(*version) + ")");
    for (const Step& step : Steps) {
        // A class at version 1 taken to 2 skips step 1 and runs step 2. A toVersion at or below
        // the present version runs nothing.
        if (step.version <= *version || step.version > toVersion)
            continue;
        server.runScript(step.script);
        // Written after the step's script, so the stored number does not run ahead of the tables.
        server.run("UPDATE plivor.class SET schema_version = $1", {std::to_string(step.version)});
    }
}

// Returns only for a learner or teacher of a class at exactly this program's version; every other
// outcome is a ClassError, so callers need not compare versions themselves.
Membership checkMembership(PgConnection& server)
{
    try {
        // session_user is the name that logged in, the same one the row policies compare. MEMBER
        // also counts membership held through another role.
        const PgResult row = server.run("SELECT schema_version, pg_has_role(session_user, learners_role, 'MEMBER'), "
                                        "pg_has_role(session_user, teacher_role, 'MEMBER') FROM plivor.class");
        const Membership membership{static_cast<int>(row.integer(0, 0)), row.boolean(0, 1), row.boolean(0, 2)};
        // Membership comes before the version, so an outsider is told that and not to update
        // something.
        if (!membership.learner && !membership.teacher)
            throw ClassError(ClassError::Kind::NotInClass, server.user() + " is not a member of this class");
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
        // The schema is closed to PUBLIC, so a login in neither role is usually refused by the
        // server before the test above can run. Refusal and missing class both become NotInClass.
        // The errors thrown above pass through here too and, made without an SQL state, are
        // rethrown with their own kind.
        if (error.sqlState() == "42501" || isMissingClass(error))
            throw ClassError(ClassError::Kind::NotInClass, error.what());
        throw;
    }
}

} // namespace class_schema
