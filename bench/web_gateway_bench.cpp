// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_gateway_bench.h"

#include "class/class_admin.h"
#include "class/pg_connection.h"
#include "support/throwaway_cluster.h"
#include "support/web_certificate.h"
#include "timing.h"
#include "web_gateway/web_gateway.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

constexpr int kSessions = 1000;
constexpr int kAnswersEach = 20;
// The connections the learners' requests come over at once: a web server in
// front keeps a few open to the gateway and sends every browser's requests
// over them.
constexpr int kConnections = 32;

struct BenchSession {
    std::string cookie;
    std::string csrfToken;
};

// An answer as the page sends it, its texts base64 of code page 932 bytes,
// answered lately: the server takes answers of the last year only.
std::string answerBatch(int session, int answer)
{
    const int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", session, answer);
    nlohmann::json record = nlohmann::json::array();
    for (int line = 0; line < 11; ++line)
        record.push_back(line ? "bGluZQ==" : "luKR6A=="); // "line", 問題
    return nlohmann::json{{"answers",
                           {{{"id", id},
                             {"answeredAtMs", nowMs - answer * 4000},
                             {"file", "unit1.plv"},
                             {"recordNumber", answer + 1},
                             {"record", record},
                             {"english", "SXQgaXMgcmlnaHQu"},
                             {"answer", "SXQgaXMgcmlnaHQu"},
                             {"right", answer % 3 != 0},
                             {"seconds", 4.5}}}}}
        .dump();
}

// Runs work(connection, session, round) for every session in every round,
// the sessions shared out among the connections, each connection on a
// thread of its own and kept open throughout; false when any failed.
bool overConnections(int port, const std::string& authority, int rounds,
                     const std::function<bool(httplib::SSLClient&, int, int)>& work)
{
    std::atomic<bool> ok = true;
    std::vector<std::thread> threads;
    for (int connection = 0; connection < kConnections; ++connection)
        threads.emplace_back([&, connection] {
            httplib::SSLClient client("127.0.0.1", port);
            client.set_ca_cert_path(authority);
            client.enable_server_certificate_verification(true);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (int round = 0; round < rounds && ok; ++round)
                for (int session = connection; session < kSessions && ok; session += kConnections)
                    if (!work(client, session, round))
                        ok = false;
        });
    for (std::thread& thread : threads)
        thread.join();
    return ok;
}

} // namespace

bool benchWebGateway(const std::string& folder)
{
    ThrowawayCluster cluster(kSessions + 100);
    PgConnection administrator(cluster.makeSchoolDatabase("webbench"));
    ClassAdmin(administrator).init({}, folder + "/web-teacher.csv");
    std::vector<Learner> list;
    for (int i = 0; i < kSessions; ++i)
        list.push_back({"web_learner" + std::to_string(i), ""});
    const std::vector<IssuedPassword> issued =
        ClassAdmin(administrator).addLearners(list, folder + "/web-passwords.csv");

    std::filesystem::create_directories(folder + "/web/page");
    const WebCertificate certificate = makeWebCertificate(folder + "/web");
    GatewaySettings settings;
    settings.port = 0;
    settings.certificate = certificate.certificate;
    settings.key = certificate.key;
    settings.page = folder + "/web/page";
    settings.database = cluster.overNetwork("webbench", {});
    // Every login comes from this machine here; at a school, from each device.
    settings.loginsPerMinute = kSessions;
    WebGateway gateway(settings, [](const std::string&) {});
    const int port = gateway.bind();
    std::thread serving([&gateway] { gateway.serve(); });

    std::vector<BenchSession> sessions(kSessions);
    const auto logIn = [&](httplib::SSLClient& client, int session, int) {
        const std::string body =
            nlohmann::json{{"login", issued[session].learner.name}, {"password", issued[session].password}}.dump();
        const httplib::Result answer = client.Post("/api/login", body, "application/json");
        if (!answer || answer->status != 200)
            return false;
        const std::string cookie = answer->get_header_value("Set-Cookie");
        sessions[session] = {cookie.substr(0, cookie.find(';')),
                             nlohmann::json::parse(answer->body).value("csrfToken", "")};
        return true;
    };
    bool loggedIn = false;
    const double loginSeconds = secondsOf([&] { loggedIn = overConnections(port, certificate.certificate, 1, logIn); });
    const int64_t connections =
        administrator.run("SELECT count(*) FROM pg_stat_activity WHERE usename LIKE 'web\\_learner%'").integer(0, 0);

    // Each round, every learner sends an answer: the answers of one learner
    // go one after another, those of different learners side by side.
    bool sent = false;
    const double answerSeconds = secondsOf([&] {
        sent = loggedIn
               && overConnections(port, certificate.certificate, kAnswersEach,
                                  [&](httplib::SSLClient& client, int session, int round) {
                                      const httplib::Headers headers = {{"Cookie", sessions[session].cookie},
                                                                        {"X-CSRF-Token", sessions[session].csrfToken}};
                                      const httplib::Result answer = client.Post(
                                          "/api/answers", headers, answerBatch(session, round), "application/json");
                                      return answer && answer->status == 200;
                                  });
    });
    const int64_t stored = administrator.run("SELECT count(*) FROM plivor.answers").integer(0, 0);

    // One learner's answers one after another, each waited for: the gateway's own cost per answer.
    std::vector<double> each;
    overConnections(port, certificate.certificate, 1, [&](httplib::SSLClient& client, int session, int) {
        if (session != 0)
            return true;
        const httplib::Headers headers = {{"Cookie", sessions[0].cookie}, {"X-CSRF-Token", sessions[0].csrfToken}};
        for (int answer = kAnswersEach; answer < kAnswersEach + 200; ++answer)
            each.push_back(
                secondsOf([&] { client.Post("/api/answers", headers, answerBatch(0, answer), "application/json"); }));
        return true;
    });
    gateway.stop();
    serving.join();

    reportValue("web: 1,000 learners logged in through the gateway", loginSeconds, "s");
    reportValue("web: connections on the class's server, one per session", static_cast<double>(connections), "");
    reportValue("web: answers on the server", static_cast<double>(stored), "");
    reportValue("web: answers a second through the gateway", stored / answerSeconds, "");
    reportValue("web: one answer, one after another (median)", milliseconds(median(each)), "ms");
    if (!loggedIn || !sent || stored != kSessions * kAnswersEach || connections != kSessions) {
        std::printf("web: not every learner got through (logged in %d, sent %d) MISSED\n", loggedIn, sent);
        return false;
    }
    return reportFigure("web: 1,000 sessions x 20 answers, all on the server", answerSeconds, "s", 60.0);
}
