// SPDX-License-Identifier: GPL-3.0-or-later
// What the gateway refuses before it asks the class's server: requests
// without the session's CSRF token, bodies over the limit, too many
// requests, sessions left idle.
#include "gateway_fixture.h"

namespace {

// Starts a gateway for each test, mostly with one limit set low, and checks which requests get
// through and with what status and error code the others are refused. This batch is valid but
// holds nothing, so it can be sent again and again without changing the class's data, and a 200
// for it shows that the request passed the gateway's checks.
const std::string EmptyBatch = R"({"answers": [], "drills": []})";

TEST_F(GatewayTest, ChangesNeedTheSessionsOwnCsrfToken)
{
    startGateway();
    Browser a = loggedIn("a");
    Browser b = loggedIn("b");
    std::string wrong = a.csrfToken;
    // Changes one character to one that surely differs, so the wrong token has the right length
    // and nearly the right content.
    wrong[0] = wrong[0] == 'x' ? 'y' : 'x';
    struct Case {
        const char* what;
        httplib::Headers headers;
    };
    const std::vector<Case> cases = {
        {"no token", {}},
        {"a wrong token", {{"X-CSRF-Token", wrong}}},
        {"another session's token", {{"X-CSRF-Token", b.csrfToken}}},
        {"the session's cookie as the token", {{"X-CSRF-Token", a.sessionToken}}},
        {"the right token from another site's page",
         {{"X-CSRF-Token", a.csrfToken}, {"Origin", "https://elsewhere.example"}}},
    };
    for (const Case& test : cases)
        for (const char* path : {"/api/answers", "/api/logout"}) {
            // send and not post, because post would add the right token by itself.
            const Answer answer = a.send(path, EmptyBatch, test.headers);
            EXPECT_EQ(answer.status, 403) << test.what << " " << path;
            EXPECT_EQ(answer.error(), "csrf") << test.what << " " << path;
        }
    // The refused logouts must have left the session alive.
    EXPECT_EQ(a.get("/api/session").status, 200);
    EXPECT_EQ(a.post("/api/answers", EmptyBatch).json(), (nlohmann::json{{"stored", 0}}));
}

TEST_F(GatewayTest, ABodyOverTheLimitIsRefusedUnread)
{
    startGateway([](GatewaySettings& settings) { settings.maxBodyBytes = 1024; });
    Browser a = loggedIn("a");
    // 28 characters before the padding, 1024 in it and 2 after make 1054 bytes, just over the
    // limit of 1024.
    const std::string tooLarge = R"({"answers": [], "padding": ")" + std::string(1024, 'x') + "\"}";
    for (const char* path : {"/api/answers", "/api/login", "/api/logout"}) {
        // post sends the cookie and the right token, so size is the only ground for refusal.
        const Answer answer = a.post(path, tooLarge);
        EXPECT_EQ(answer.status, 413) << path;
        EXPECT_EQ(answer.error(), "too_large") << path;
        // The rest of an unread body would be taken for the next request on a connection kept
        // open, so it has to be closed.
        EXPECT_EQ(answer.header("Connection"), "close") << path;
    }
    // Within the limit, the same session goes on.
    EXPECT_EQ(a.post("/api/answers", EmptyBatch).status, 200);
}

TEST_F(GatewayTest, BodiesWithoutAStatedLengthAreRefused)
{
    startGateway();
    Browser a = loggedIn("a");
    struct Case {
        const char* what;
        httplib::Headers headers;
        int status;
    };
    // The batch is not really compressed; the header alone must bring the refusal.
    for (const Case& test : std::vector<Case>{{"compressed", {{"Content-Encoding", "gzip"}}, 415},
                                              {"chunked", {{"Transfer-Encoding", "chunked"}}, 411}}) {
        httplib::Headers headers = test.headers;
        // Without the token the refusal could come from the CSRF check instead.
        headers.emplace("X-CSRF-Token", a.csrfToken);
        const Answer answer = a.send("/api/answers", EmptyBatch, headers);
        EXPECT_EQ(answer.status, test.status) << test.what;
        EXPECT_EQ(answer.error(), "bad_request") << test.what;
    }
}

TEST_F(GatewayTest, ASessionsRequestsAreLimitedPerMinute)
{
    startGateway([](GatewaySettings& settings) { settings.requestsPerMinute = 5; });
    Browser a = loggedIn("a");
    Browser b = loggedIn("b");
    // The login does not count towards the session's limit: five requests pass after it and the
    // sixth is refused.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(a.get("/api/session").status, 200) << i;
    const Answer refused = a.get("/api/files");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.error(), "rate");
    // The limit covers the session as a whole, whatever the path or method.
    EXPECT_EQ(a.post("/api/answers", EmptyBatch).status, 429);
    // Each session has its own limit.
    EXPECT_EQ(b.get("/api/files").status, 200);
}

TEST_F(GatewayTest, LoginsAreLimitedPerAddress)
{
    startGateway([](GatewaySettings& settings) { settings.loginsPerMinute = 3; });
    // Failed logins count as well. Each comes from a new browser, so neither a cookie nor a
    // connection can be what is counted.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(browser().logIn(learner("a"), "wrong").status, 401) << i;
    // The password is right this time, and the fourth login within the minute is still refused.
    const Answer refused = browser().logIn(learner("a"), passwords.at(learner("a")));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.error(), "rate");
    EXPECT_EQ(serverConnectionsOf(learner("a"), 0), 0);
}

TEST_F(GatewayTest, AForwardedAddressCountsWhenTrusted)
{
    startGateway([](GatewaySettings& settings) {
        settings.loginsPerMinute = 1;
        settings.trustForwardedFor = true;
    });
    const auto logInFrom = [this](const std::string& address) {
        return browser()
            .send("/api/login", nlohmann::json{{"login", learner("a")}, {"password", "wrong"}}.dump(),
                  {{"X-Forwarded-For", "10.0.0.9, " + address}})
            .status;
    };
    EXPECT_EQ(logInFrom("192.0.2.1"), 401);
    EXPECT_EQ(logInFrom("192.0.2.2"), 401);
    EXPECT_EQ(logInFrom("192.0.2.1"), 429);
}

TEST_F(GatewayTest, AnIdleSessionEndsWithItsConnection)
{
    startGateway([](GatewaySettings& settings) { settings.idle = std::chrono::seconds(1); });
    Browser a = loggedIn("a");
    Browser b = loggedIn("b");
    ASSERT_EQ(serverConnectionsOf(learner("a"), 1), 1);
    // b keeps its session going; a leaves it alone.
    for (int i = 0; i < 15; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(b.get("/api/session").status, 200) << i;
    }
    // Counted before a asks for anything again, so the gateway has to end idle sessions by itself
    // and not just at their next request.
    EXPECT_EQ(serverConnectionsOf(learner("a"), 0), 0);
    EXPECT_EQ(serverConnectionsOf(learner("b"), 1), 1);
    const Answer answer = a.get("/api/files");
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.error(), "session");
}

} // namespace
