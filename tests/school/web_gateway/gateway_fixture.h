// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "school/class/class_fixture.h"
#include "support/web_certificate.h"
#include "web_gateway/gateway_settings.h"
#include "web_gateway/web_gateway.h"

#include <functional>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

// The certificate every gateway of the test program presents, made once.
const WebCertificate& gatewayCertificate();

// What the gateway answered.
struct Answer {
    int status = 0;
    std::string body;
    httplib::Headers headers;

    nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
    std::string header(const std::string& name) const;
    // The error's code and message; empty for an answer that is no JSON object.
    std::string error() const { return text("error"); }
    std::string message() const { return text("message"); }
    std::string text(const char* name) const;
};

// A learner's browser: one HTTPS connection that checks the gateway's
// certificate, and the session cookie and CSRF token the gateway handed it.
class Browser {
public:
    explicit Browser(int port);

    // Any request, with the session cookie (when there is one) and these headers.
    Answer get(const std::string& path, const httplib::Headers& headers = {});
    Answer send(const std::string& path, const std::string& body, const httplib::Headers& headers,
                const std::string& contentType = "application/json");
    // A POST as the page makes it: JSON, the cookie and the CSRF token.
    Answer post(const std::string& path, const std::string& body);
    // Keeps the cookie and the token when the gateway lets the learner in.
    Answer logIn(const std::string& login, const std::string& password);

    std::string sessionToken;
    std::string csrfToken;

private:
    httplib::Headers withCookie(httplib::Headers headers) const;

    // Held apart, so that a browser can be handed on.
    std::unique_ptr<httplib::SSLClient> client_;
};

// The gateway in this process over a class of its own (with learners a and
// b), on a free loopback port, its page a folder of the test's own. Each
// line it logs is kept.
class GatewayTest : public ClassTest {
protected:
    GatewayTest();
    ~GatewayTest() override;

    // Starts the gateway; adjust changes the settings first.
    void startGateway(const std::function<void(GatewaySettings&)>& adjust = {});
    Browser browser() const { return Browser(port); }
    // A's (or another learner's) browser, logged in.
    Browser loggedIn(const std::string& shortName);
    // Stops the gateway once it has answered everything; its log is then whole.
    void stopGateway();
    std::string logText() const;
    // The connections the server holds for a login, once they are as many
    // as expected (a connection closed ends on the server a moment later),
    // or as many as there are after five seconds.
    int64_t serverConnectionsOf(const std::string& role, int64_t expected) const;

    std::string pageFolder;
    int port = 0;

private:
    std::unique_ptr<WebGateway> gateway_;
    std::thread serving_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};
