// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_admin.h"

#include "class/class_error.h"
#include "class/password_maker.h"
#include "class/pg_connection.h"

namespace {

// The statements that must name a role run in these functions of the
// session's own temporary schema, which quote the names (%I) and the password
// secrets (%L) themselves; they vanish with the session.
const char* const RoleFunctions = R"(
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
    CREATE OR REPLACE FUNCTION pg_temp.plivor_admit_learner(learner name, secret text) RETURNS void
    LANGUAGE plpgsql AS $$
    BEGIN
        EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', learner, secret);
        EXECUTE format('GRANT %I TO %I', (SELECT learners_role FROM plivor.class), learner);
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

ClassAdmin::ClassAdmin(PgConnection& server) : server_(server)
{
    server_.runScript(RoleFunctions);
}

void ClassAdmin::requireRoleMaking()
{
    const PgResult row = server_.run("SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = current_user");
    if (!row.boolean(0, 0))
        throw setupError(server_.user() + " may not create roles; connect as a role with CREATEROLE");
}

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

bool ClassAdmin::roleExists(const std::string& role)
{
    return server_.run("SELECT 1 FROM pg_roles WHERE rolname = $1", {role}).rows() > 0;
}

ClassAdmin::InitOutcome ClassAdmin::init(class_schema::ClassRoles wanted, const std::string& passwordPath)
{
    PgTransaction transaction(server_);
    requireRoleMaking();
    InitOutcome outcome;
    const std::optional<int> found = class_schema::installedVersion(server_);
    outcome.previousVersion = found.value_or(0);
    if (found) {
        outcome.roles = class_schema::roles(server_);
    } else {
        const std::string database = server_.run("SELECT current_database()").text(0, 0);
        outcome.roles = {wanted.teacher.empty() ? database + "_teacher" : wanted.teacher,
                         wanted.learners.empty() ? database + "_learners" : wanted.learners};
        for (const std::string& role : {outcome.roles.teacher, outcome.roles.learners})
            if (const std::string problem = loginNameProblem(role); !problem.empty())
                throw setupError(problem + ": \"" + role + "\"");
        if (outcome.roles.teacher == outcome.roles.learners)
            throw setupError("the teacher's role and the learners' group need two names");
    }

    std::optional<PasswordList> passwords;
    if (!roleExists(outcome.roles.teacher)) {
        passwords.emplace(passwordPath);
        outcome.teacher = IssuedPassword{{outcome.roles.teacher, "teacher"}, makePassword()};
        server_.run("SELECT pg_temp.plivor_make_login($1, $2)",
                    {outcome.roles.teacher, server_.passwordSecret(outcome.teacher->password, outcome.roles.teacher)});
    }
    if (!roleExists(outcome.roles.learners))
        server_.run("SELECT pg_temp.plivor_make_group($1)", {outcome.roles.learners});
    class_schema::upgrade(server_, outcome.roles);
    if (passwords)
        passwords->write({*outcome.teacher});
    transaction.commit();
    if (passwords)
        passwords->keep();
    return outcome;
}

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
        if (exists && !inClass)
            throw setupError("a role named \"" + learner.name
                             + "\" exists and is not a learner of this class; nothing was changed");
        if (!exists)
            server_.run("SELECT pg_temp.plivor_make_group($1)", {learner.name});
        issued.push_back({learner, makePassword()});
        server_.run("SELECT pg_temp.plivor_admit_learner($1, $2)",
                    {learner.name, server_.passwordSecret(issued.back().password, learner.name)});
        server_.run("INSERT INTO plivor.learners(name, full_name) VALUES ($1, $2) "
                    "ON CONFLICT (name) DO UPDATE SET full_name = excluded.full_name, removed_at = NULL",
                    {learner.name, learner.fullName});
    }
    passwords.write(issued);
    transaction.commit();
    passwords.keep();
    return issued;
}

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
    server_.run("SELECT pg_temp.plivor_end_learner($1)", {name});
    server_.run("UPDATE plivor.learners SET removed_at = now() WHERE name = $1", {name});
    transaction.commit();
    return true;
}
