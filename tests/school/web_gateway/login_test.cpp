// SPDX-License-Identifier: GPL-3.0-or-later
// Logging in through the gateway: as the learner, on the class's server;
// the session's cookie and token; the refusals the page shows; the log.
#include "gateway_fixture.h"

namespace {

// Runs a gateway with the fixture's usual settings for each test and logs in to it over HTTPS. A
// login is judged from several sides: the status, body and cookie the browser gets, the
// connections the class's server holds under the learner's role, and the lines in the log. The
// connection counts matter because a session owns a database connection, which has to go when the
// session does.
class Login : public GatewayTest {
protected:
    // The base class is complete by now, so the learners and the page folder exist before the
    // gateway starts.
    Login() { startGateway(); }
};

TEST_F(Login, ALearnerGetsASessionOnAConnectionOfTheirOwn)
{
    Browser a = browser();
    const Answer answer = a.logIn(learner("a"), passwords.at(learner("a")));
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(answer.json()["learner"], learner("a"));
    EXPECT_EQ(a.csrfToken.size(), 43u);
    EXPECT_EQ(a.sessionToken.size(), 43u);
    // Were they equal, the cookie's value would pass as the CSRF token.
    EXPECT_NE(a.csrfToken, a.sessionToken);
    // HttpOnly hides the cookie from the page's scripts, and SameSite=Strict keeps browsers from
    // sending it with requests that other sites start.
    EXPECT_EQ(answer.header("Set-Cookie"),
              "plivor_session=" + a.sessionToken + "; HttpOnly; Secure; SameSite=Strict; Path=/");
    EXPECT_EQ(answer.header("Cache-Control"), "no-store");
    EXPECT_EQ(serverConnectionsOf(learner("a"), 1), 1);

    const Answer session = a.get("/api/session");
    ASSERT_EQ(session.status, 200);
    // The same token as at login, so a page loaded again can fetch it.
    EXPECT_EQ(session.json(), (nlohmann::json{{"learner", learner("a")}, {"csrfToken", a.csrfToken}}));
    EXPECT_EQ(browser().get("/api/session").error(), "session");

    // A second login of the same browser replaces its session.
    const std::string first = a.sessionToken;
    // This request still carries the first session's cookie, which tells the gateway what to
    // replace.
    ASSERT_EQ(a.logIn(learner("a"), passwords.at(learner("a"))).status, 200);
    EXPECT_NE(a.sessionToken, first);
    // A new browser with the old cookie shows that the gateway itself has dropped that session.
    Browser old = browser();
    old.sessionToken = first;
    EXPECT_EQ(old.get("/api/session").status, 401);
    // One and not two: the first session's connection was closed.
    EXPECT_EQ(serverConnectionsOf(learner("a"), 1), 1);
}

TEST_F(Login, LoggingOutEndsTheSessionAndItsConnection)
{
    Browser a = loggedIn("a");
    const Answer answer = a.post("/api/logout", "");
    EXPECT_EQ(answer.status, 204);
    // Max-Age=0 makes a real browser delete the cookie.
    EXPECT_EQ(answer.header("Set-Cookie"), "plivor_session=; HttpOnly; Secure; SameSite=Strict; Path=/; Max-Age=0");
    // This Browser keeps its token after logging out and sends it again, so the refusal shows that
    // the session ended in the gateway.
    EXPECT_EQ(a.get("/api/session").error(), "session");
    EXPECT_EQ(serverConnectionsOf(learner("a"), 0), 0);
}

TEST_F(Login, RefusalsSayWhyInJapanese)
{
    // Shared by a wrong password, an unknown name and the group role, so the answer does not
    // reveal which names exist.
    const std::string wrongLogin = "ログイン名かパスワードが違います。";
    struct Case {
        const char* what;
        std::string body;
        std::string contentType;
        httplib::Headers headers;
        int status;
        std::string error;
        // Empty where the test asks only that there be some message.
        std::string message;
    };
    const std::string a = learner("a");
    const auto login = [](const std::string& name, const std::string& password) {
        return nlohmann::json{{"login", name}, {"password", password}}.dump();
    };
    // In the NUL case, a name cut off at the NUL would read as learner a's own. The teacher and
    // the other site's page send real passwords, so they are refused for the role and for the
    // Origin.
    const std::vector<Case> cases = {
        {"a wrong password", login(a, "wrong-password"), "application/json", {}, 401, "login", wrongLogin},
        {"nobody of that name", login(database + "_nobody", "x"), "application/json", {}, 401, "login", wrongLogin},
        {"an empty password", login(a, ""), "application/json", {}, 401, "login", wrongLogin},
        {"a NUL in the login",
         login(a + std::string(1, '\0') + "x", "x"),
         "application/json",
         {},
         401,
         "login",
         wrongLogin},
        {"the teacher", login(roles.teacher, teacherPassword), "application/json", {}, 403, "not_learner", ""},
        {"the class's group role", login(roles.learners, "x"), "application/json", {}, 401, "login", wrongLogin},
        {"no JSON object", "[1, 2]", "application/json", {}, 400, "bad_request", ""},
        {"a form, not JSON", "login=a&password=b", "application/x-www-form-urlencoded", {}, 403, "csrf", ""},
        {"another site's page",
         login(a, passwords.at(a)),
         "application/json",
         {{"Origin", "https://elsewhere.example"}},
         403,
         "csrf",
         ""},
    };
    for (const Case& test : cases) {
        // A new browser for each case, so no cookie carries over. The this-> is needed because the
        // variable hides the function of the same name.
        Browser browser = this->browser();
        const Answer answer = browser.send("/api/login", test.body, test.headers, test.contentType);
        EXPECT_EQ(answer.status, test.status) << test.what << ": " << answer.body;
        EXPECT_EQ(answer.error(), test.error) << test.what;
        EXPECT_FALSE(answer.message().empty()) << test.what;
        if (!test.message.empty()) {
            EXPECT_EQ(answer.message(), test.message) << test.what;
        }
        EXPECT_EQ(answer.header("Set-Cookie"), "") << test.what;
    }
    EXPECT_EQ(serverConnectionsOf(a, 0), 0);
    // The teacher's password is accepted by the server before the role is refused, so a connection
    // could be left behind here.
    EXPECT_EQ(serverConnectionsOf(roles.teacher, 0), 0);
}

TEST_F(Login, TheGatewaysOwnOriginMayLogIn)
{
    Browser a = browser();
    // Uses send because logIn has no way to add an Origin header. The origin includes the port,
    // which differs from run to run.
    const Answer answer =
        a.send("/api/login", nlohmann::json{{"login", learner("a")}, {"password", passwords.at(learner("a"))}}.dump(),
               {{"Origin", "https://127.0.0.1:" + std::to_string(port)}});
    EXPECT_EQ(answer.status, 200) << answer.body;
}

TEST_F(Login, AStoppedServerIsSaidToBeUnreachable)
{
    Browser a = loggedIn("a");
    // The answers are collected while the server is down and checked after it is up again, since
    // the last check needs a working login.
    cluster.stop();
    const Answer login = browser().logIn(learner("b"), passwords.at(learner("b")));
    const Answer files = a.get("/api/files");
    const Answer after = a.get("/api/files");
    cluster.start();

    EXPECT_EQ(login.status, 503) << login.body;
    EXPECT_EQ(login.error(), "server");
    EXPECT_EQ(login.message(), "クラスのサーバーに接続できません。しばらくしてからもう一度試してください。");
    // The session's connection is lost with the server, and without the password it cannot come back.
    EXPECT_EQ(files.status, 503) << files.body;
    EXPECT_EQ(after.error(), "session");
    // A new login brings the password again, and with it a new connection.
    EXPECT_EQ(loggedIn("a").get("/api/files").status, 200);
}

TEST_F(Login, NeitherPasswordsNorTokensReachTheLog)
{
    const std::string password = passwords.at(learner("a"));
    std::vector<std::string> tokens;
    {
        // The browser is closed at the end of this block, before the gateway is stopped; the
        // tokens are copied out first.
        Browser a = loggedIn("a");
        tokens = {a.sessionToken, a.csrfToken};
        a.get("/api/files");
        a.post("/api/answers", R"({"answers": []})");
        // A password typed into the login box is not logged either.
        browser().logIn(password, "some-password-of-a");
        browser().logIn(learner("b"), "wrong-password-of-b");
        a.post("/api/logout", "");
    }
    // Stopped before reading, so that no line is still to come.
    stopGateway();

    const std::string log = logText();
    std::vector<std::string> secrets = {password, "some-password-of-a", "wrong-password-of-b"};
    secrets.insert(secrets.end(), tokens.begin(), tokens.end());
    for (const std::string& secret : secrets)
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    EXPECT_NE(log.find(" POST /api/login 200 " + learner("a") + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" GET /api/files 200 " + learner("a") + "\n"), std::string::npos) << log;
    // The line ends right after the status: the name typed in a failed login is left out, as it
    // may be a password.
    EXPECT_NE(log.find(" POST /api/login 401\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" POST /api/logout 204 " + learner("a") + "\n"), std::string::npos) << log;
}

} // namespace
