// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_admin.h"

#include "class/class_error.h"
#include "class/password_maker.h"
#include "class/pg_connection.h"

namespace {

// The statements that must name a role run in these functions of the
// session's own temporary schema, which quote the names (%I) and the password
// secrets (%L) themselves; they vanish with the session.
const std::string RoleFunctions = R"(
    CREATE OR REPLACE FUNCTION pg_temp.plivor_make_group(role name) RETURNS void
    LANGUAGE plpgsql AS $$
    BEGIN
        EXECUTE format('CREATE ROLE %I NOLOGIN', role);
    END $$;
    CREATE OR REPLACE FUNCTION pg_temp.plivor_make_login(role name, secret text) RETURNS void
    LANGUAGE plpgsql AS $$
    BEGIN
        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', role, secret);
    END $$;
    -- A learner's login takes few connections and never holds the server
    -- for long: a lock or a statement waits seconds, a transaction left open
    -- ends by itself.
    CREATE OR REPLACE FUNCTION pg_temp.plivor_limit_learner(learner name) RETURNS void
    LANGUAGE plpgsql AS $$
    BEGIN
        EXECUTE format('ALTER ROLE %I CONNECTION LIMIT %s', learner, )"
                                  + std::to_string(ClassAdmin::LearnerConnections) + R"();
        EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', learner, ')"
                                  + ClassAdmin::LearnerLockTimeout + R"(');
        EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', learner, ')"
                                  + ClassAdmin::LearnerStatementTimeout + R"(');
        EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', learner, ')"
                                  + ClassAdmin::LearnerIdleTransactionTimeout + R"(');
    END $$;
    CREATE OR REPLACE FUNCTION pg_temp.plivor_admit_learner(learner name, secret text) RETURNS void
    LANGUAGE plpgsql AS $$
    BEGIN
        EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', learner, secret);
        EXECUTE format('GRANT %I TO %I', (SELECT learners_role FROM plivor.class), learner);
        PERFORM pg_temp.plivor_limit_learner(learner);
    END $$;
    CREATE OR REPLACE FUNCTION pg_temp.plivor_end_learner(learner name) RETURNS void
    LANGUAGE plpgsql AS $$
    BEGIN
        EXECUTE format('ALTER ROLE %I NOLOGIN PASSWORD NULL', learner);
        EXECUTE format('REVOKE %I FROM %I', (SELECT learners_role FROM plivor.class), learner);
    END $$;
)";

ClassError setupError(const std::string& text)
{
    return ClassError(ClassError::Kind::Setup, text);
}

} // namespace

// Creates the pg_temp helper functions that init, addLearners and removeLearner call by name.
// Temporary functions belong to one session, so those methods must run on this same connection.
// The script runs before any of their transactions begins, so a method that ends without a commit
// leaves the helpers in place for the next call.
ClassAdmin::ClassAdmin(PgConnection& server) : server_(server)
{
    server_.runScript(RoleFunctions);
}

// Asked at the start of each changing operation, so that a role lacking the right gets a readable
// refusal instead of a failure halfway, at the first CREATE ROLE.
void ClassAdmin::requireRoleMaking()
{
    const PgResult row = server_.run("SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = current_user");
    if (!row.boolean(0, 0))
        throw setupError(server_.user() + " may not create roles; connect as a role with CREATEROLE");
}

// Passes only when the installed schema version equals the one this program knows. An older class
// is sent to init, which upgrades it; a newer one is refused, since its tables may differ from
// what the statements here expect.
void ClassAdmin::requireCurrentClass()
{
    const std::optional<int> version = class_schema::installedVersion(server_);
    if (!version)
        throw setupError("this database holds no class; run plivor-class init first");
    if (*version < class_schema::Version)
        throw setupError("the class is at schema version " + std::to_string(*version)
                         + "; run plivor-class init to bring it up to date");
    if (*version > class_schema::Version)
        throw setupError("the class was set up by a newer PLIVOR (schema " + std::to_string(*version) + ")");
}

// Roles belong to the whole PostgreSQL server, not to one database, so a role found here may have
// been made for something else entirely.
bool ClassAdmin::roleExists(const std::string& role)
{
    return server_.run("SELECT 1 FROM pg_roles WHERE rolname = $1", {role}).rows() > 0;
}

// Makes sure the group holds nothing but this class, because what is granted to it reaches every
// learner in it and the other way round its members gain the class's rights. A role that does not
// exist yet passes; init creates it afterwards. classExists must be false while plivor.learners is
// missing, or the query would fail on the unknown table.
void ClassAdmin::requirePlainGroup(const std::string& role, bool classExists)
{
    // Members that are not the class's learners: with no class yet, any member.
    const std::string outsideMembers = classExists ? " AND u.rolname NOT IN (SELECT name FROM plivor.learners)" : "";
    // One row with three flags: column 0 for login or special attributes, 1 for membership in
    // another role, 2 for members from outside the class. Removed learners keep their row in
    // plivor.learners and so do not count as outsiders.
    const PgResult row = server_.run(R"(
        SELECT r.rolcanlogin OR r.rolsuper OR r.rolcreatedb OR r.rolcreaterole OR r.rolreplication OR r.rolbypassrls,
               EXISTS (SELECT 1 FROM pg_auth_members m WHERE m.member = r.oid),
               EXISTS (SELECT 1 FROM pg_auth_members m JOIN pg_roles u ON u.oid = m.member
                       WHERE m.roleid = r.oid)"
                                         + outsideMembers + ") FROM pg_roles r WHERE r.rolname = $1",
                                     {role});
    if (row.rows() == 0)
        return;
    const std::string quoted = "\"" + role + "\"";
    if (row.boolean(0, 0))
        throw setupError("the learners' group " + quoted
                         + " can log in or has attributes (superuser, createdb, createrole, replication, bypassrls); "
                           "name a group role without any");
    if (row.boolean(0, 1))
        throw setupError("the learners' group " + quoted + " is a member of another role; name a group of its own");
    if (row.boolean(0, 2))
        throw setupError("the learners' group " + quoted + " has members that are not learners of this class");
}

// Sets up a new class or brings an existing one up to date, in a single transaction: role creation
// is transactional in PostgreSQL, so a throw before the commit leaves neither half-made roles nor
// a half-upgraded schema.
ClassAdmin::InitOutcome ClassAdmin::init(class_schema::ClassRoles wanted, const std::string& passwordPath)
{
    PgTransaction transaction(server_);
    requireRoleMaking();
    InitOutcome outcome;
    const std::optional<int> found = class_schema::installedVersion(server_);
    // 0 tells the caller that no class was there before.
    outcome.previousVersion = found.value_or(0);
    // An existing class keeps the role names it was set up with; the wanted ones count only for a
    // new class.
    if (found) {
        outcome.roles = class_schema::roles(server_);
    } else {
        // With no names given, a database called "school" gets "school_teacher" and
        // "school_learners".
        const std::string database = server_.run("SELECT current_database()").text(0, 0);
        outcome.roles = {wanted.teacher.empty() ? database + "_teacher" : wanted.teacher,
                         wanted.learners.empty() ? database + "_learners" : wanted.learners};
        // The derived names are checked too, since a database may have a name that is not
        // acceptable for a login.
        for (const std::string& role : {outcome.roles.teacher, outcome.roles.learners})
            if (const std::string problem = loginNameProblem(role); !problem.empty())
                throw setupError(problem + ": \"" + role + "\"");
        if (outcome.roles.teacher == outcome.roles.learners)
            throw setupError("the teacher's role and the learners' group need two names");
    }

    // Stays empty when the teacher's role already exists: that role keeps its password, and no
    // list is written.
    std::optional<PasswordList> passwords;
    if (!roleExists(outcome.roles.teacher)) {
        passwords.emplace(passwordPath);
        outcome.teacher = IssuedPassword{{outcome.roles.teacher, "teacher"}, makePassword()};
        // The server receives what passwordSecret derives from password and role name; the
        // password itself goes into the list and the outcome.
        server_.run("SELECT pg_temp.plivor_make_login($1, $2)",
                    {outcome.roles.teacher, server_.passwordSecret(outcome.teacher->password, outcome.roles.teacher)});
    }
    // Must come before the group is created or upgrade grants it anything. A found version below 1
    // is treated like no class, so every member counts as an outsider.
    requirePlainGroup(outcome.roles.learners, found && *found >= 1);
    if (!roleExists(outcome.roles.learners))
        server_.run("SELECT pg_temp.plivor_make_group($1)", {outcome.roles.learners});
    class_schema::upgrade(server_, outcome.roles);
    // Repeats the connection limit and timeouts for current learners, so that values changed in
    // the program also reach those admitted earlier.
    server_.run("SELECT pg_temp.plivor_limit_learner(name) FROM plivor.learners WHERE removed_at IS NULL");
    // Only reports whether the learners may create large objects, counting rights that come
    // through PUBLIC; nothing is changed here.
    outcome.largeObjectsOpen =
        server_.run("SELECT has_function_privilege($1, 'lo_create(oid)', 'EXECUTE')", {outcome.roles.learners})
            .boolean(0, 0);
    // Written before the commit, so that a throw while writing leaves no teacher whose password
    // nobody has. keep follows the commit, so it is not reached for a role that was never made.
    if (passwords)
        passwords->write({*outcome.teacher});
    transaction.commit();
    if (passwords)
        passwords->keep();
    return outcome;
}

// Admits all the learners or none. A name already in the class is admitted again with a new
// password and the given full name, also after a removal. If a name occurs twice in the list, the
// second pass finds it in the class and its password replaces the first.
std::vector<IssuedPassword> ClassAdmin::addLearners(const std::vector<Learner>& learners,
                                                    const std::string& passwordPath)
{
    PgTransaction transaction(server_);
    requireRoleMaking();
    requireCurrentClass();
    PasswordList passwords(passwordPath);
    std::vector<IssuedPassword> issued;
    for (const Learner& learner : learners) {
        const PgResult found = server_.run("SELECT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = $1), "
                                           "EXISTS (SELECT 1 FROM plivor.learners WHERE name = $1)",
                                           {learner.name});
        const bool exists = found.boolean(0, 0);
        const bool inClass = found.boolean(0, 1);
        // Admitting such a role would replace the password of somebody else's login. The throw
        // also undoes the learners handled earlier in the loop.
        if (exists && !inClass)
            throw setupError("a role named \"" + learner.name
                             + "\" exists and is not a learner of this class; nothing was changed");
        // Created without login at first; plivor_admit_learner then gives login, password, group
        // and limits, the same way for new and returning learners.
        if (!exists)
            server_.run("SELECT pg_temp.plivor_make_group($1)", {learner.name});
        issued.push_back({learner, makePassword()});
        server_.run("SELECT pg_temp.plivor_admit_learner($1, $2)",
                    {learner.name, server_.passwordSecret(issued.back().password, learner.name)});
        // Clearing removed_at is what makes a returning learner current again for init and
        // removeLearner.
        server_.run("INSERT INTO plivor.learners(name, full_name) VALUES ($1, $2) "
                    "ON CONFLICT (name) DO UPDATE SET full_name = excluded.full_name, removed_at = NULL",
                    {learner.name, learner.fullName});
    }
    passwords.write(issued);
    transaction.commit();
    passwords.keep();
    return issued;
}

// Returns true when the learner was removed now and false when that had happened before; a name
// the class never had is an error.
bool ClassAdmin::removeLearner(const std::string& name)
{
    PgTransaction transaction(server_);
    requireRoleMaking();
    requireCurrentClass();
    const PgResult found = server_.run("SELECT removed_at IS NULL FROM plivor.learners WHERE name = $1", {name});
    if (found.rows() == 0)
        throw setupError("\"" + name + "\" is not a learner of this class");
    if (!found.boolean(0, 0))
        return false;
    // Takes away login, password and group membership but does not drop the role, so addLearners
    // can admit the same role again.
    server_.run("SELECT pg_temp.plivor_end_learner($1)", {name});
    // The row stays, marked with the time: without it addLearners would refuse the remaining role
    // as a stranger's.
    server_.run("UPDATE plivor.learners SET removed_at = now() WHERE name = $1", {name});
    transaction.commit();
    return true;
}
