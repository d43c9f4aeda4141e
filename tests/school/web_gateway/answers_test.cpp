// SPDX-License-Identifier: GPL-3.0-or-later
// Answers and drill ends sent through the gateway: stored once however
// often a batch comes, as the sending learner's rows, in the server's text.
#include "data/base64.h"
#include "gateway_fixture.h"
#include "support/records.h"

#include <chrono>

namespace {

// A whole second of today: the server takes answers of the last year only.
const int64_t Today =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()
    * 1000;

// The number drives the whole row: odd ones are right and even ones wrong, and each is answered
// that many milliseconds after Today. The learner's and the record's texts travel as base64, which
// carries bytes that JSON, being UTF-8, could not hold.
nlohmann::json answerRow(const std::string& id, int number, double seconds = 4.25)
{
    nlohmann::json lines = nlohmann::json::array();
    for (const std::string& line : numberedRecord(number).lines())
        lines.push_back(base64::encoded(line));
    return {{"id", id},
            {"answeredAtMs", Today + number},
            {"file", "unit1.plv"},
            {"recordNumber", number},
            {"record", lines},
            {"english", base64::encoded(numberedRecord(number).english)},
            {"answer", base64::encoded("Answer " + std::to_string(number) + " is wrong.")},
            {"right", number % 2 == 1},
            {"seconds", seconds}};
}

// The figures fit the batch below: of answers 1 and 2 only the first is right, so 1 of 2 makes 50
// percent.
nlohmann::json drillRow(const std::string& id)
{
    return {{"id", id},     {"endedAtMs", Today + 100000}, {"file", "unit1.plv"}, {"asked", 2}, {"right", 1},
            {"percent", 50}};
}

// Fixed ids let a test send the same row again, send it as another learner, and look it up on the
// server afterwards.
const std::string First = "0b6f1c3e-8f4a-4c2d-9e1b-3a5d7c9e1f20";
const std::string Second = "1c7a2d4f-9a5b-4d3e-8f2c-4b6e8d0f2a31";
const std::string Third = "2d8b3e5a-ab6c-4e4f-9a3d-5c7f9e1a3b42";
const std::string DrillEnd = "3e9c4f6b-bc7d-4f5a-8b4e-6d8a0f2b4c53";

class Answers : public GatewayTest {
protected:
    Answers() { startGateway(); }

    // Rows on the server per learner, as the teacher reads them.
    int64_t rowsOf(const std::string& table, const std::string& shortName)
    {
        // The table's name has to be part of the text, while the learner goes as a parameter.
        return teacher.run("SELECT count(*) FROM plivor." + table + " WHERE learner = $1", {learner(shortName)})
            .integer(0, 0);
    }

    // Members are set up after GatewayTest and before the constructor's body, so this connection
    // is open before the gateway starts.
    PgConnection teacher = asTeacher();
    // Three rows in all, two answers and one drill end. A braced list of JSON objects becomes an
    // array.
    const std::string batch = nlohmann::json{
        {"answers", {answerRow(First, 1), answerRow(Second, 2)}},
        {"drills",
         {drillRow(DrillEnd)}}}.dump();
};

TEST_F(Answers, ABatchSentTwiceIsStoredOnce)
{
    Browser a = loggedIn("a");
    for (int sent = 0; sent < 2; ++sent) {
        const Answer answer = a.post("/api/answers", batch);
        ASSERT_EQ(answer.status, 200) << answer.body;
        // "stored" counts the rows of the batch that are now on the server, not those newly added:
        // 2 answers and 1 drill give 3 the second time as well. The counts after the loop show
        // that nothing was doubled.
        EXPECT_EQ(answer.json(), (nlohmann::json{{"stored", 3}}));
    }
    EXPECT_EQ(rowsOf("answers", "a"), 2);
    EXPECT_EQ(rowsOf("drills", "a"), 1);

    // Answer 1 was given at Today + 1 milliseconds. Dividing by 1000.0 keeps that millisecond,
    // where a division of whole numbers would drop it, and comparing on the server avoids parsing
    // its time format here.
    const PgResult row = teacher.run("SELECT id, answered_at = to_timestamp(($2::bigint + 1) / 1000.0), file, "
                                     "record_number, record, english, correct, answer, seconds FROM plivor.answers "
                                     "WHERE id = $1",
                                     {First, std::to_string(Today)});
    ASSERT_EQ(row.rows(), 1);
    EXPECT_EQ(row.text(0, 0), First);
    EXPECT_TRUE(row.boolean(0, 1));
    EXPECT_EQ(row.text(0, 2), "unit1.plv");
    EXPECT_EQ(row.integer(0, 3), 1);
    // The lines sent one by one are stored as a single text joined by newlines; the part before
    // the first newline is the record's first line.
    EXPECT_EQ(row.text(0, 4).substr(0, row.text(0, 4).find('\n')), "問題1");
    EXPECT_EQ(row.text(0, 5), "Answer 1 is right.");
    EXPECT_TRUE(row.boolean(0, 6));
    EXPECT_EQ(row.text(0, 7), "Answer 1 is wrong.");
    EXPECT_EQ(row.text(0, 8), "4.25");
    const PgResult drill =
        teacher.run("SELECT asked, correct, percent, file FROM plivor.drills WHERE id = $1", {DrillEnd});
    ASSERT_EQ(drill.rows(), 1);
    EXPECT_EQ(drill.integer(0, 0), 2);
    EXPECT_EQ(drill.integer(0, 1), 1);
    EXPECT_EQ(drill.integer(0, 2), 50);
}

TEST_F(Answers, EachSessionWritesAndReadsAsItsOwnLearner)
{
    Browser a = loggedIn("a");
    Browser b = loggedIn("b");
    ASSERT_EQ(a.post("/api/answers", batch).status, 200);
    // The same ids from another learner are that learner's own rows.
    std::thread other([&] { EXPECT_EQ(b.post("/api/answers", batch).status, 200); });
    // Runs while the other thread sends b's batch, so the gateway has two sessions writing the
    // same ids at once. For a this is a repeat and adds nothing.
    EXPECT_EQ(a.post("/api/answers", batch).status, 200);
    // Joined before the counts, as b's rows may not be there earlier.
    other.join();
    EXPECT_EQ(rowsOf("answers", "a"), 2);
    EXPECT_EQ(rowsOf("answers", "b"), 2);

    // What b's login reads on the server is b's alone.
    PgConnection asB = asLearner("b");
    // session_user is b's login. A 0 alone could also mean that b reads nothing at all; the count
    // of 2 that follows rules that out.
    EXPECT_EQ(asB.run("SELECT count(*) FROM plivor.answers WHERE learner <> session_user").integer(0, 0), 0);
    EXPECT_EQ(asB.run("SELECT count(*) FROM plivor.answers").integer(0, 0), 2);
}

TEST_F(Answers, ARowThatCannotBeAnAnswerIsNamed)
{
    Browser a = loggedIn("a");
    nlohmann::json shortRecord = answerRow(Second, 2);
    // Takes out the first line and leaves ten, one fewer than a whole record has.
    shortRecord["record"].erase(0);
    nlohmann::json notBase64 = answerRow(Second, 2);
    notBase64["english"] = "not base64!";
    nlohmann::json badName = answerRow(Second, 2);
    badName["file"] = "../unit1.plv";
    nlohmann::json negative = answerRow(Second, 2);
    negative["recordNumber"] = -1;
    nlohmann::json badPercent = drillRow(Second);
    badPercent["percent"] = 101;
    struct Case {
        const char* what;
        nlohmann::json batch;
    };
    // Each batch puts a good row, First, before or beside the faulty one, which always carries the
    // id Second. The gateway therefore has to name the right row, not simply the first it meets.
    const std::vector<Case> cases = {
        {"ten record lines", {{"answers", {answerRow(First, 1), shortRecord}}}},
        {"english not base64", {{"answers", {answerRow(First, 1), notBase64}}}},
        {"a path for the file", {{"answers", {answerRow(First, 1), badName}}}},
        {"a negative record number", {{"answers", {answerRow(First, 1), negative}}}},
        {"a percentage over 100", {{"answers", {answerRow(First, 1)}}, {"drills", {badPercent}}}},
    };
    for (const Case& test : cases) {
        const Answer answer = a.post("/api/answers", test.batch.dump());
        EXPECT_EQ(answer.status, 422) << test.what << ": " << answer.body;
        EXPECT_EQ(answer.error(), "refused") << test.what;
        EXPECT_EQ(answer.text("id"), Second) << test.what;
    }
    // The good rows sent along are not stored either: one faulty row turns the whole batch away.
    EXPECT_EQ(rowsOf("answers", "a"), 0);

    // None of these bodies holds a row with a valid id, so there is no row to name: the answer is
    // 400 for the request as a whole, and not 422 with an id.
    for (const std::string& body :
         {std::string("not json"), std::string(R"({"answers": {}})"),
          std::string(R"({"answers": [{"id": "not-a-uuid"}]})"), std::string(R"({"answers": [[[[[[[[1]]]]]]]]})")}) {
        const Answer answer = a.post("/api/answers", body);
        EXPECT_EQ(answer.status, 400) << body;
        EXPECT_EQ(answer.error(), "bad_request") << body;
    }
}

TEST_F(Answers, ARowTheServerRefusesIsNamedAndTheRestCanBeSent)
{
    // The school's server may hold rules of its own about what an answer can be.
    asAdministrator().run("ALTER TABLE plivor.answers ADD CONSTRAINT an_hour_at_most CHECK (seconds <= 3600)");
    Browser a = loggedIn("a");
    // Only the middle row breaks the new constraint, with 5000 seconds against 3600; the others
    // keep the default of 4.25. The refusal comes from the database, and the gateway still has to
    // trace it to this row's id.
    const nlohmann::json rows = {answerRow(First, 1), answerRow(Second, 2, 5000), answerRow(Third, 3)};
    const Answer refused = a.post("/api/answers", nlohmann::json{{"answers", rows}}.dump());
    EXPECT_EQ(refused.status, 422) << refused.body;
    EXPECT_EQ(refused.text("id"), Second);

    // What a sender can do with the named id: leave that row out and send the others again.
    const Answer rest = a.post("/api/answers", nlohmann::json{{"answers", {rows[0], rows[2]}}}.dump());
    EXPECT_EQ(rest.status, 200) << rest.body;
    EXPECT_EQ(rowsOf("answers", "a"), 2);
    // Counted over all learners, as the teacher reads them, so the refused row is nowhere in the
    // class.
    EXPECT_EQ(teacher.run("SELECT count(*) FROM plivor.answers WHERE id = $1", {Second}).integer(0, 0), 0);
}

TEST_F(Answers, ALearnerTakenOutOfTheClassIsLoggedOut)
{
    Browser a = loggedIn("a");
    // Only the membership in the learners' group goes; the login itself and the open gateway
    // session are still there.
    asAdministrator().run("REVOKE " + roles.learners + " FROM " + learner("a"));
    // This request is the one that meets the lost membership. It is answered with not_learner, and
    // it ends the session, so the next request gets the plain "session" error of a browser that is
    // not logged in.
    const Answer answer = a.post("/api/answers", batch);
    EXPECT_EQ(answer.status, 403) << answer.body;
    EXPECT_EQ(answer.error(), "not_learner");
    EXPECT_EQ(a.get("/api/session").error(), "session");
}

} // namespace
