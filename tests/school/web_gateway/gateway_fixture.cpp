// SPDX-License-Identifier: GPL-3.0-or-later
#include "gateway_fixture.h"

#include "support/web_certificate.h"

#include <filesystem>

namespace {

// A folder for the program's life, removed at its end.
struct ProgramFolder {
    ProgramFolder()
    {
        // mkdtemp writes the chosen name over the X's in this string, so pattern holds the real
        // path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "plivor-web-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~ProgramFolder()
    {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

// Both statics are made on the first call and destroyed in reverse order at exit. The folder comes
// first because the certificate is written into it, and the files stay usable until the program
// ends.
const WebCertificate& gatewayCertificate()
{
    static const ProgramFolder folder;
    static const WebCertificate made = makeWebCertificate(folder.path.string());
    return made;
}

// Gives an empty string for a missing field, a field that is no string, or a body that is not
// JSON, which json() turns into a discarded value instead of throwing.
std::string Answer::text(const char* name) const
{
    const nlohmann::json parsed = json();
    return parsed.is_object() && parsed.contains(name) && parsed[name].is_string() ? parsed[name].get<std::string>()
                                                                                   : std::string();
}

std::string Answer::header(const std::string& name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

Browser::Browser(int port) : client_(std::make_unique<httplib::SSLClient>("127.0.0.1", port))
{
    // The certificate serves as its own authority, so verification can stay on in the tests.
    client_->set_ca_cert_path(gatewayCertificate().certificate);
    client_->enable_server_certificate_verification(true);
    // Paths go out exactly as the test wrote them.
    client_->set_url_encode(false);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    // A gateway that does not answer fails the test soon.
    client_->set_connection_timeout(std::chrono::seconds(5));
    client_->set_read_timeout(std::chrono::seconds(20));
}

// Works on its own copy of the headers. Before a login there is no token, and then no Cookie
// header is sent at all.
httplib::Headers Browser::withCookie(httplib::Headers headers) const
{
    if (!sessionToken.empty())
        headers.emplace("Cookie", std::string("plivor_session=") + sessionToken);
    return headers;
}

namespace {

Answer answerOf(const httplib::Result& result)
{
    if (!result)
        return {-1, "no answer: " + httplib::to_string(result.error()), {}};
    return {result->status, result->body, result->headers};
}

} // namespace

Answer Browser::get(const std::string& path, const httplib::Headers& headers)
{
    return answerOf(client_->Get(path.c_str(), withCookie(headers)));
}

Answer Browser::send(const std::string& path, const std::string& body, const httplib::Headers& headers,
                     const std::string& contentType)
{
    return answerOf(client_->Post(path.c_str(), withCookie(headers), body, contentType.c_str()));
}

Answer Browser::post(const std::string& path, const std::string& body)
{
    return send(path, body, {{"X-CSRF-Token", csrfToken}});
}

// Goes through send, so a cookie from an earlier login travels along. After a refusal the old
// cookie and token are kept.
Answer Browser::logIn(const std::string& login, const std::string& password)
{
    const Answer answer = send("/api/login", nlohmann::json{{"login", login}, {"password", password}}.dump(), {});
    if (answer.status == 200) {
        const std::string cookie = answer.header("Set-Cookie");
        // For "plivor_session=abc; HttpOnly" the "=" is at 14, so start is 15; the ";" is at 18,
        // which leaves 3 characters, "abc".
        const size_t start = cookie.find('=') + 1;
        sessionToken = cookie.substr(start, cookie.find(';') - start);
        csrfToken = answer.json().value("csrfToken", "");
    }
    return answer;
}

// Leaves the gateway unstarted, so that a test can still adjust its settings.
GatewayTest::GatewayTest() : pageFolder(folder.file("page"))
{
    addLearners({"a", "b"});
    std::filesystem::create_directories(pageFolder + "/assets");
    writeBytes(pageFolder + "/index.html", "<!doctype html><title>PLIVOR</title>");
}

GatewayTest::~GatewayTest()
{
    stopGateway();
}

// stop() lets serve() return, join() waits for that, and only then is the gateway destroyed. Does
// nothing if none is running, so the destructor may call it after a test already has.
void GatewayTest::stopGateway()
{
    if (!gateway_)
        return;
    gateway_->stop();
    serving_.join();
    gateway_.reset();
}

void GatewayTest::startGateway(const std::function<void(GatewaySettings&)>& adjust)
{
    GatewaySettings settings;
    settings.listen = "127.0.0.1";
    settings.port = 0;
    settings.certificate = gatewayCertificate().certificate;
    settings.key = gatewayCertificate().key;
    settings.page = pageFolder;
    settings.database = cluster.overNetwork(database, {});
    settings.threads = 8;
    // Runs after the defaults are set, so a test can replace any of them.
    if (adjust)
        adjust(settings);
    gateway_ = std::make_unique<WebGateway>(settings, [this](const std::string& line) {
        // Lines come from the gateway while the test's thread may be reading them in logText.
        const std::lock_guard lock(logMutex_);
        log_.push_back(line);
    });
    // Bound here and not in the serving thread, so port is known before a browser is made.
    port = gateway_->bind();
    serving_ = std::thread([this] { gateway_->serve(); });
}

Browser GatewayTest::loggedIn(const std::string& shortName)
{
    Browser opened = browser();
    const Answer answer = opened.logIn(learner(shortName), passwords.at(learner(shortName)));
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failure
    // the browser comes back without a session.
    EXPECT_EQ(answer.status, 200) << answer.body;
    return opened;
}

std::string GatewayTest::logText() const
{
    const std::lock_guard lock(logMutex_);
    std::string text;
    for (const std::string& line : log_)
        text += line + "\n";
    return text;
}

int64_t GatewayTest::serverConnectionsOf(const std::string& role, int64_t expected) const
{
    PgConnection administrator(cluster.superuser());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        const int64_t count =
            administrator.run("SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {role}).integer(0, 0);
        // Returns the last count in either case, so the caller still has to compare it.
        if (count == expected || std::chrono::steady_clock::now() > giveUp)
            return count;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
