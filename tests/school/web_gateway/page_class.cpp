// SPDX-License-Identifier: GPL-3.0-or-later
// The class the learners' page is tried against in a browser (web/e2e): a
// throw-away server with a class of learners a and b and these question files
// handed out (their voices beside them), behind plivor-web on a free loopback
// port over the page folder given. It prints one line of JSON (the address,
// each learner's login and password), then answers a line of JSON for each
// command it reads (the certificate is its own authority, in a PEM file it names):
//   answers LOGIN   the learner's answers and drill ends on the server, and their distinct ids
//   visible LOGIN   the answers that learner's own login can read
//   stop-server     the class's server stopped (its data kept), then started by
//   start-server
// At the end of its input it stops and removes everything.
//
// Run as: plivor_page_class PAGE_FOLDER QUESTION_FILE...
#include "school/class/class_fixture.h"
#include "support/web_certificate.h"
#include "web_gateway/web_gateway.h"

#include "class/class_publishing.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace {

nlohmann::json answersOf(PgConnection& teacher, const std::string& login)
{
    const PgResult counts =
        teacher.run("SELECT (SELECT count(*) FROM plivor.answers WHERE learner = $1), "
                    "(SELECT count(*) FROM plivor.drills WHERE learner = $1), "
                    "(SELECT count(DISTINCT id) FROM (SELECT id FROM plivor.answers WHERE learner = $1 "
                    "UNION ALL SELECT id FROM plivor.drills WHERE learner = $1) AS rows)",
                    {login});
    return {{"answers", counts.integer(0, 0)}, {"drills", counts.integer(0, 1)}, {"distinct", counts.integer(0, 2)}};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: plivor_page_class PAGE_FOLDER QUESTION_FILE...\n";
        return 2;
    }
    try {
        ClassOnServer school;
        school.addLearners({"a", "b"});
        {
            PgConnection teacher = school.asTeacher();
            for (int file = 2; file < argc; ++file)
                publish(teacher, readForPublishing(argv[file]));
        }
        const WebCertificate certificate = makeWebCertificate(school.folder.file(""));
        GatewaySettings settings;
        settings.port = 0;
        settings.certificate = certificate.certificate;
        settings.key = certificate.key;
        settings.page = argv[1];
        settings.database = school.cluster.overNetwork(school.database, {});
        WebGateway gateway(settings, [](const std::string& line) { std::cerr << "plivor-web: " << line << "\n"; });
        const int port = gateway.bind();
        std::thread serving([&gateway] { gateway.serve(); });

        nlohmann::json learners;
        for (const char* name : {"a", "b"}) {
            const std::string login = school.learner(name);
            learners[name] = {{"login", login}, {"password", school.passwords.at(login)}};
        }
        std::cout << nlohmann::json{{"url", "https://127.0.0.1:" + std::to_string(port) + "/"},
                                    {"certificate", certificate.certificate},
                                    {"learners", learners}}
                  << std::endl;

        std::string line;
        while (std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string command, login;
            words >> command >> login;
            nlohmann::json reply = {{"ok", true}};
            if (command == "answers") {
                PgConnection teacher = school.asTeacher();
                reply = answersOf(teacher, login);
            } else if (command == "visible") {
                const std::string shortName = login.substr(login.rfind('_') + 1);
                reply = {
                    {"answers", school.asLearner(shortName).run("SELECT count(*) FROM plivor.answers").integer(0, 0)}};
            } else if (command == "stop-server") {
                school.cluster.stop();
            } else if (command == "start-server") {
                school.cluster.start();
            } else {
                reply = {{"error", "no such command: " + command}};
            }
            std::cout << reply << std::endl;
        }
        gateway.stop();
        serving.join();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "plivor_page_class: " << error.what() << "\n";
        return 1;
    }
}
