// SPDX-License-Identifier: GPL-3.0-or-later
// Making a class and its learners as the administrator's tool does.
#include "class/class_error.h"
#include "class/class_schema.h"
#include "class_fixture.h"

#include <sys/stat.h>

namespace {

mode_t modeOf(const std::string& path)
{
    struct stat file {};
    ::stat(path.c_str(), &file);
    // The struct starts zeroed, so a file that cannot be examined gives mode 0 and fails the
    // comparison with 0600.
    return file.st_mode & 07777;
}

bool roleExists(const ThrowawayCluster& cluster, const std::string& role)
{
    // Roles belong to the whole cluster, not to one database, so the superuser's own connection
    // sees them all.
    return PgConnection(cluster.superuser()).run("SELECT 1 FROM pg_roles WHERE rolname = $1", {role}).rows() == 1;
}

// Runs the work and returns the kind of ClassError it threw. Other exceptions pass through to the
// test framework. If nothing is thrown the test is marked as failed, and Stopped is returned
// merely because a value is needed; no test here expects it.
ClassError::Kind failureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const ClassError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no ClassError";
    return ClassError::Kind::Stopped;
}

class ClassAdministration : public ClassTest {};

TEST_F(ClassAdministration, InitMakesTheClassWithRolesNamedAfterTheDatabaseAndTheTeachersPasswordFile)
{
    // The fixture has already run init, so this test only examines what it left behind.
    PgConnection server = asAdministrator();
    EXPECT_EQ(class_schema::installedVersion(server), class_schema::Version);
    EXPECT_EQ(roles.teacher, database + "_teacher");
    EXPECT_EQ(roles.learners, database + "_learners");
    EXPECT_EQ(modeOf(folder.file("teacher.csv")), 0600u);
    // The list opens with the UTF-8 byte order mark, EF BB BF, by which spreadsheet programs
    // recognise the encoding; a heading row and one row per login follow.
    EXPECT_EQ(readBytes(folder.file("teacher.csv")),
              "\xEF\xBB\xBFlogin,full name,password\n" + roles.teacher + ",teacher," + teacherPassword + "\n");
    EXPECT_TRUE(asTeacher().usable());
}

TEST_F(ClassAdministration, InitAgainChangesNothingAndMakesNoFile)
{
    PgConnection server = asAdministrator();
    // Different role names are asked for on purpose. The class keeps the roles it was made with
    // and reports those, and as no password is issued, there is no teacher in the outcome and no
    // file.
    const ClassAdmin::InitOutcome again = ClassAdmin(server).init({"other_teacher", "other_group"}, folder.file("x"));
    EXPECT_EQ(again.previousVersion, class_schema::Version);
    EXPECT_EQ(again.roles.teacher, roles.teacher);
    EXPECT_FALSE(again.teacher);
    EXPECT_FALSE(std::filesystem::exists(folder.file("x")));
    EXPECT_FALSE(roleExists(cluster, "other_teacher"));
    EXPECT_TRUE(asTeacher().usable());
}

TEST_F(ClassAdministration, InitBringsAnOlderClassUpToThisVersion)
{
    // A database of its own is needed, because the fixture's class is already at the current
    // version.
    const ClassConnection older = cluster.makeSchoolDatabase(database + "_older");
    PgConnection server(older);
    // The last argument stops the upgrade one version short, which gives the older class that init
    // then has to finish.
    class_schema::upgrade(server, roles, class_schema::Version - 1);
    const ClassAdmin::InitOutcome outcome = ClassAdmin(server).init({}, folder.file("unused.csv"));
    EXPECT_EQ(outcome.previousVersion, class_schema::Version - 1);
    EXPECT_EQ(class_schema::installedVersion(server), class_schema::Version);
    // init was given no names here, so it must have found the roles in the class itself.
    EXPECT_EQ(outcome.roles.teacher, roles.teacher);
}

TEST_F(ClassAdministration, ALearnersGroupWithMoreThanTheClassGivesIsRefused)
{
    PgConnection superuser(cluster.superuser());
    const std::string group = database + "_group";
    struct Case {
        const char* what;
        std::string setUp;
        std::string learners;
    };
    // Each role would bring along something beyond the class: administrator rights, a login, the
    // right to create databases, another role's rights or a member from outside. The first needs
    // no set-up because the role exists already.
    const std::vector<Case> cases = {
        {"the administrator", "", administrator.user},
        {"a login", "CREATE ROLE " + group + "_login LOGIN", group + "_login"},
        {"a role that may create databases", "CREATE ROLE " + group + "_createdb CREATEDB", group + "_createdb"},
        {"a member of another role", "CREATE ROLE " + group + "_member IN ROLE " + administrator.user,
         group + "_member"},
        {"a group with a member", "CREATE ROLE " + group + "_full; GRANT " + group + "_full TO " + administrator.user,
         group + "_full"},
    };
    for (const Case& c : cases) {
        // The distance from the start of the vector is the case's index, so the databases end in
        // _0 to _4 and each case starts without a class.
        const ClassConnection empty = cluster.makeSchoolDatabase(database + "_" + std::to_string(&c - cases.data()));
        if (!c.setUp.empty())
            superuser.runScript(c.setUp);
        PgConnection server(empty);
        EXPECT_EQ(failureOf([&] {
                      ClassAdmin(server).init({"", c.learners}, folder.file("t.csv"));
                  }),
                  ClassError::Kind::Setup)
            << c.what;
        // No version is installed after the refusal, so a second try with a proper group starts
        // from an empty database.
        EXPECT_EQ(class_schema::installedVersion(server), std::nullopt) << c.what;
    }
}

TEST_F(ClassAdministration, ARoleThatMayNotCreateRolesIsToldSo)
{
    // Taken away by the superuser. Without this right the administrator can make no logins, and
    // the failure must arrive as a Setup error with no role left behind.
    PgConnection(cluster.superuser()).run("ALTER ROLE " + administrator.user + " NOCREATEROLE");
    PgConnection server = asAdministrator();
    EXPECT_EQ(failureOf([&] {
                  ClassAdmin(server).addLearners({{learner("a"), ""}}, folder.file("p.csv"));
              }),
              ClassError::Kind::Setup);
    EXPECT_FALSE(roleExists(cluster, learner("a")));
}

TEST_F(ClassAdministration, LearnersGetLoginsWhosePasswordsAreWrittenOnceForTheCallerOnly)
{
    addLearners({"a", "b"});
    const std::string list = readBytes(folder.file("passwords1.csv"));
    EXPECT_EQ(modeOf(folder.file("passwords1.csv")), 0600u);
    // Rows come in the order the learners were given, each with the password that was issued for
    // that login.
    EXPECT_EQ(list, "\xEF\xBB\xBFlogin,full name,password\n" + learner("a") + ",Learner a," + passwords[learner("a")]
                        + "\n" + learner("b") + ",Learner b," + passwords[learner("b")] + "\n");
    EXPECT_NE(passwords[learner("a")], passwords[learner("b")]);
    EXPECT_TRUE(asLearner("a").usable());
    EXPECT_TRUE(asLearner("b").usable());

    // The server keeps a SCRAM secret, never the password itself.
    const PgResult kept =
        PgConnection(cluster.superuser()).run("SELECT rolpassword FROM pg_authid WHERE rolname = $1", {learner("a")});
    // This is how PostgreSQL marks a stored SCRAM secret. The column is readable by superusers
    // only, hence that connection.
    EXPECT_TRUE(kept.text(0, 0).starts_with("SCRAM-SHA-256$"));
    EXPECT_EQ(kept.text(0, 0).find(passwords[learner("a")]), std::string::npos);
}

TEST_F(ClassAdministration, AnExistingPasswordFileStopsTheWorkBeforeTheServerChanges)
{
    writeBytes(folder.file("taken.csv"), "someone else's list\n");
    PgConnection server = asAdministrator();
    EXPECT_EQ(failureOf([&] {
                  ClassAdmin(server).addLearners({{learner("a"), ""}}, folder.file("taken.csv"));
              }),
              ClassError::Kind::Setup);
    EXPECT_EQ(readBytes(folder.file("taken.csv")), "someone else's list\n");
    // The file is dealt with before any role is made. In the other order a learner would have a
    // password that nobody could read.
    EXPECT_FALSE(roleExists(cluster, learner("a")));
}

TEST_F(ClassAdministration, ARoleOutsideTheClassIsRefusedAndNothingIsChanged)
{
    PgConnection server = asAdministrator();
    for (const std::string& outsider : {administrator.user, roles.teacher, roles.learners, std::string("fixture")}) {
        EXPECT_EQ(failureOf([&] {
                      // The outsider comes second, after a name that would be accepted, so the
                      // check that follows shows that the list is taken whole or not at all.
                      ClassAdmin(server).addLearners({{learner("new"), ""}, {outsider, ""}}, folder.file("p.csv"));
                  }),
                  ClassError::Kind::Setup)
            << outsider;
        EXPECT_FALSE(roleExists(cluster, learner("new"))) << outsider;
        EXPECT_FALSE(std::filesystem::exists(folder.file("p.csv"))) << outsider;
    }
    // The teacher was among the refused names; a password reset on the way would make this login
    // fail.
    EXPECT_TRUE(asTeacher().usable());
}

TEST_F(ClassAdministration, AddingALearnerAgainGivesANewPassword)
{
    addLearners({"a"});
    // Kept aside, because the second call replaces the entry in passwords.
    const std::string first = passwords[learner("a")];
    addLearners({"a"});
    EXPECT_NE(passwords[learner("a")], first);
    // The new password replaces the old one, which is refused from then on.
    EXPECT_EQ(failureOf([&] { PgConnection(learnerConnection("a"), first); }), ClassError::Kind::LoginRefused);
    EXPECT_TRUE(asLearner("a").usable());
}

TEST_F(ClassAdministration, NamesThatLookLikeSqlAreKeptAsNames)
{
    // The name holds a single quote, which ends an SQL string, and a double quote, which ends a
    // quoted identifier, so both ways of quoting are put to the test.
    const std::string odd = learner("o'brien\"; DROP TABLE plivor.answers; --");
    PgConnection server = asAdministrator();
    const std::vector<IssuedPassword> issued = ClassAdmin(server).addLearners({{odd, "O'Brien"}}, folder.file("p.csv"));
    PgConnection learnerServer(cluster.overNetwork(database, odd), issued.at(0).password);
    // The server must know the login by the very same characters, and the next query shows that
    // the table is still there.
    EXPECT_EQ(learnerServer.run("SELECT session_user").text(0, 0), odd);
    EXPECT_EQ(learnerServer.run("SELECT count(*) FROM plivor.answers").integer(0, 0), 0);
    // Removing builds its own statements from the name, so it is tried with the odd name too.
    EXPECT_TRUE(ClassAdmin(server).removeLearner(odd));
}

TEST_F(ClassAdministration, RemovingSomeoneWhoIsNotALearnerIsRefused)
{
    PgConnection server = asAdministrator();
    // The teacher is a real role but not a learner, and "nobody" is no role of the class at all;
    // both end in the same kind of error, and the teacher can still log in.
    EXPECT_EQ(failureOf([&] { ClassAdmin(server).removeLearner(roles.teacher); }), ClassError::Kind::Setup);
    EXPECT_EQ(failureOf([&] { ClassAdmin(server).removeLearner("nobody"); }), ClassError::Kind::Setup);
    EXPECT_TRUE(asTeacher().usable());
}

} // namespace
