// SPDX-License-Identifier: GPL-3.0-or-later
// What the class's server lets each login do, tried with raw SQL under each
// login's own name, password and connection.
#include "class/class_error.h"
#include "class_fixture.h"

namespace {

// Runs raw SQL as learners, as the teacher and as a login outside the class, and checks which rows
// each one reads and which statements the server refuses. ServerRules adds learners a and b before
// each test; the tests write through the learners' connections and mostly confirm the outcome
// through the teacher's, which reads the rows of both. Refusals are compared with SQLSTATE 42501,
// insufficient privilege, so a statement that fails for another reason, such as a typing mistake,
// does not count as denied. InsertOwnAnswer names no learner: the server itself fills in whose row
// it is.
const std::string InsertOwnAnswer =
    "INSERT INTO plivor.answers(id, answered_at, file, record_number, record, english, correct, answer, seconds) "
    "VALUES ($1::uuid, now(), 'unit1.plv', 1, 'record', 'I am here.', true, 'I am here.', 1.5)";

int64_t countRows(PgConnection& server, const char* table)
{
    // The table name is joined into the text because a parameter can stand only for a value; the
    // callers pass literals. The count covers what this connection may read, so the same call can
    // give 1 for one login and 0 for another.
    return server.run(std::string("SELECT count(*) FROM ") + table).integer(0, 0);
}

class ServerRules : public ClassTest {
protected:
    ServerRules() { addLearners({"a", "b"}); }
};

TEST_F(ServerRules, ALearnerReadsOnlyOwnRowsAndTheTeacherReadsAll)
{
    PgConnection a = asLearner("a");
    PgConnection b = asLearner("b");
    a.run(InsertOwnAnswer, {"00000000-0000-0000-0000-00000000000a"});
    b.run(InsertOwnAnswer, {"00000000-0000-0000-0000-00000000000b"});
    b.run("INSERT INTO plivor.drills(id, ended_at, file, asked, correct, percent) "
          "VALUES (gen_random_uuid(), now(), 'unit1.plv', 10, 7, 70)");

    // No WHERE clause here: two answers are stored by now, and the server alone cuts the result
    // down to a's one.
    const PgResult seenByA = a.run("SELECT learner, id FROM plivor.answers");
    ASSERT_EQ(seenByA.rows(), 1);
    EXPECT_EQ(seenByA.text(0, 0), learner("a"));
    // Only b has sent a drill. Another learner's rows are left out silently, so this is a count of
    // 0 and not an error.
    EXPECT_EQ(countRows(a, "plivor.drills"), 0);
    EXPECT_EQ(
        a.run("SELECT count(*) FROM plivor.answers WHERE id = '00000000-0000-0000-0000-00000000000b'").integer(0, 0),
        0);
    EXPECT_EQ(countRows(b, "plivor.answers"), 1);
    EXPECT_EQ(countRows(b, "plivor.drills"), 1);

    PgConnection teacher = asTeacher();
    // Sorting by learner fixes the order, so that row 0 is a's and row 1 is b's.
    const PgResult seenByTeacher = teacher.run("SELECT learner FROM plivor.answers ORDER BY learner");
    ASSERT_EQ(seenByTeacher.rows(), 2);
    EXPECT_EQ(seenByTeacher.text(0, 0), learner("a"));
    EXPECT_EQ(seenByTeacher.text(1, 0), learner("b"));
    EXPECT_EQ(countRows(teacher, "plivor.drills"), 1);
    EXPECT_EQ(countRows(teacher, "plivor.learners"), 2);
}

TEST_F(ServerRules, ALearnerCannotWriteAsAnotherNorChangeOrDeleteAnything)
{
    PgConnection b = asLearner("b");
    // Both learners have a row before the attempts start, so an UPDATE or DELETE without a WHERE
    // clause would have both a's own row and b's to hit.
    b.run(InsertOwnAnswer, {"00000000-0000-0000-0000-00000000000b"});
    PgConnection a = asLearner("a");
    a.run(InsertOwnAnswer, {"00000000-0000-0000-0000-00000000000a"});

    const std::string otherName = learner("b");
    struct Attempt {
        const char* what;
        std::string sql;
        std::vector<PgParam> params;
    };
    const std::vector<Attempt> attempts = {
        {"an answer under B's name",
         "INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, correct, "
         "answer, seconds) VALUES ($1, gen_random_uuid(), now(), 'f', 1, 'r', 'e', true, 'a', 1)",
         {otherName}},
        {"a drill under B's name",
         "INSERT INTO plivor.drills(learner, id, ended_at, file, asked, correct, percent) "
         "VALUES ($1, gen_random_uuid(), now(), 'f', 1, 1, 100)",
         {otherName}},
        {"changing an answer", "UPDATE plivor.answers SET correct = false", {}},
        {"deleting answers", "DELETE FROM plivor.answers", {}},
        {"deleting drills", "DELETE FROM plivor.drills", {}},
        {"emptying the answers", "TRUNCATE plivor.answers", {}},
        {"reading the class list", "SELECT * FROM plivor.learners", {}},
        {"changing the class's version", "UPDATE plivor.class SET schema_version = 99", {}},
        {"switching the rules off", "ALTER TABLE plivor.answers DISABLE ROW LEVEL SECURITY", {}},
        {"dropping a rule", "DROP POLICY learner_reads_own ON plivor.answers", {}},
        {"making a table in the class", "CREATE TABLE plivor.notes(t text)", {}},
    };
    // The attempts run one after another on a's single connection, so whatever one of them got
    // through would show in the teacher's rows below.
    for (const Attempt& attempt : attempts)
        EXPECT_EQ(refusal(a, attempt.sql, attempt.params), "42501") << attempt.what;

    PgConnection teacher = asTeacher();
    const PgResult rows = teacher.run("SELECT learner, correct FROM plivor.answers ORDER BY learner");
    // Two rows mean that no insert, DELETE or TRUNCATE took hold; the true in row 1 means that the
    // UPDATE did not reach b's answer.
    ASSERT_EQ(rows.rows(), 2);
    EXPECT_EQ(rows.text(0, 0), learner("a"));
    EXPECT_EQ(rows.text(1, 0), learner("b"));
    EXPECT_TRUE(rows.boolean(1, 1));
}

TEST_F(ServerRules, AnIdOfAnotherLearnerNeitherBlocksNorRevealsTheirRow)
{
    // B's next id, known to A: A's row with it is A's own, and B's row still arrives.
    const std::string id = "11111111-2222-3333-4444-555555555555";
    PgConnection a = asLearner("a");
    a.run(InsertOwnAnswer + " ON CONFLICT DO NOTHING", {id});
    PgConnection b = asLearner("b");
    // With ON CONFLICT DO NOTHING a clash shows as 0 rows affected. If ids were unique across the
    // whole class, b would get 0 here, lose the answer and learn that someone else holds the id.
    // The 1 shows that a's row does not clash with b's, and the 0 on the next line that b's own
    // repeat does.
    EXPECT_EQ(b.run(InsertOwnAnswer + " ON CONFLICT DO NOTHING", {id}).affected(), 1);
    EXPECT_EQ(b.run(InsertOwnAnswer + " ON CONFLICT DO NOTHING", {id}).affected(), 0);
    PgConnection teacher = asTeacher();
    EXPECT_EQ(countRows(teacher, "plivor.answers"), 2);
}

TEST_F(ServerRules, ALearnerWhoTakesTheGroupsRoleStillWritesAndReadsAsTheLogin)
{
    PgConnection b = asLearner("b");
    b.run(InsertOwnAnswer, {"00000000-0000-0000-0000-00000000000b"});
    PgConnection a = asLearner("a");
    // set_config can take the role as a parameter, which SET ROLE cannot; false makes it last for
    // the session instead of the transaction. From here on current_user is the group's role while
    // session_user is still a's login.
    a.run("SELECT set_config('role', $1, false)", {roles.learners});
    // The row names the group's role as its learner, which is what current_user now says. A rule
    // that compared with current_user would let it in.
    EXPECT_EQ(refusal(a,
                      "INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, "
                      "correct, answer, seconds) VALUES ($1, gen_random_uuid(), now(), 'f', 1, 'r', 'e', true, 'a', 1)",
                      {roles.learners}),
              "42501");
    // Only b has a row, so 0 means that the group's role opens no view of other members' answers.
    EXPECT_EQ(countRows(a, "plivor.answers"), 0);
}

TEST_F(ServerRules, TheTeacherReadsButWritesNothing)
{
    PgConnection teacher = asTeacher();
    // Even a row under the teacher's own name is refused, as this statement names no other
    // learner.
    EXPECT_EQ(refusal(teacher, InsertOwnAnswer, {"00000000-0000-0000-0000-00000000000c"}), "42501");
    EXPECT_EQ(refusal(teacher, "DELETE FROM plivor.answers"), "42501");
    EXPECT_EQ(refusal(teacher, "UPDATE plivor.learners SET full_name = 'x'"), "42501");
}

TEST_F(ServerRules, ALoginOutsideTheClassSeesNothingOfIt)
{
    // Roles belong to the whole PostgreSQL cluster and not to one database, so the name starts
    // with that of the test's database.
    PgConnection(cluster.superuser(database)).run("CREATE ROLE " + database + "_outsider LOGIN PASSWORD 'outside-pw'");
    // This login succeeds: the outsider can connect to the database, and the refusals come only
    // when the class's tables are read.
    PgConnection outsider(cluster.overNetwork(database, database + "_outsider"), "outside-pw");
    EXPECT_EQ(refusal(outsider, "SELECT count(*) FROM plivor.answers"), "42501");
    EXPECT_EQ(refusal(outsider, "SELECT count(*) FROM plivor.class"), "42501");
}

TEST_F(ServerRules, ARemovedLearnerCannotLogInOrWriteAndTheRowsStay)
{
    // Opened before the removal on purpose: this session outlives it and shows that the rights go,
    // not just the login.
    PgConnection a = asLearner("a");
    a.run(InsertOwnAnswer, {"00000000-0000-0000-0000-00000000000a"});
    PgConnection administration = asAdministrator();
    // The result tells whether there was a learner to remove: true the first time, false for one
    // already taken out.
    EXPECT_TRUE(ClassAdmin(administration).removeLearner(learner("a")));
    EXPECT_FALSE(ClassAdmin(administration).removeLearner(learner("a")));

    // The open session loses its rights at once; a new login is refused.
    EXPECT_EQ(refusal(a, InsertOwnAnswer, {"00000000-0000-0000-0000-0000000000aa"}), "42501");
    // The failure is recorded only if asLearner() returns; the expected path is the ClassError,
    // whose kind must say that the login was refused and not, say, that the server was
    // unreachable.
    try {
        asLearner("a");
        ADD_FAILURE() << "a removed learner logged in";
    } catch (const ClassError& error) {
        EXPECT_EQ(error.kind(), ClassError::Kind::LoginRefused) << error.what();
    }
    PgConnection teacher = asTeacher();
    // The one row is the answer from before the removal. The learner's entry stays as well, with
    // removed_at filled in.
    EXPECT_EQ(countRows(teacher, "plivor.answers"), 1);
    EXPECT_FALSE(teacher.run("SELECT removed_at FROM plivor.learners WHERE name = $1", {learner("a")}).isNull(0, 0));

    // Added again, with a new password: in the class once more.
    addLearners({"a"});
    PgConnection again = asLearner("a");
    // The row belongs to the learner's name, so the answer from before the removal is readable
    // again after the return.
    EXPECT_EQ(countRows(again, "plivor.answers"), 1);
}

} // namespace
