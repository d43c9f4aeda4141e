// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-web: the drill page and its API for learners' browsers.
#include "data/command_arguments.h"
#include "web_gateway/gateway_command_line.h"
#include "web_gateway/web_gateway.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <thread>

namespace {

// share/plivor/web beside the folder the program lies in (bin/), as installed.
std::string installedPage()
{
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    return (program.parent_path().parent_path() / "share/plivor/web").string();
}

} // namespace

int main(int argc, char* argv[])
{
    const auto parsed = parseGatewayCommandLine(argumentsAfterProgramName(argc, argv));
    if (const auto* wrong = std::get_if<std::string>(&parsed)) {
        std::cerr << "plivor-web: " << *wrong << "\nTry 'plivor-web --help'.\n";
        return 2;
    }
    const GatewayCommand& command = std::get<GatewayCommand>(parsed);
    if (command.action == GatewayCommand::Action::Help) {
        std::cout << GatewayHelp;
        return 0;
    }
    if (command.action == GatewayCommand::Action::Version) {
        std::cout << "plivor-web " PLIVOR_VERSION "\n";
        return 0;
    }
    GatewaySettings settings = command.settings;
    if (settings.page.empty())
        settings.page = installedPage();
    if (const std::optional<std::string> problem = settingsProblem(settings)) {
        std::cerr << "plivor-web: " << *problem << "\n";
        return 1;
    }
    // libpq finds the authority of the server's certificate here; set before any thread runs.
    if (!settings.databaseRootCertificate.empty())
        ::setenv("PGSSLROOTCERT", settings.databaseRootCertificate.c_str(), 1);

    // SIGINT and SIGTERM are taken by a thread of their own, which stops the server.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    try {
        WebGateway gateway(settings, [](const std::string& line) { std::clog << line << std::endl; });
        const int port = gateway.bind();
        gateway.log().note(std::string("plivor-web " PLIVOR_VERSION " listening on ")
                           + (settings.insecureHttp ? "http://" : "https://") + settings.listen + ":"
                           + std::to_string(port));
        std::thread signals([&gateway, &stopping] {
            int taken = 0;
            sigwait(&stopping, &taken);
            gateway.stop();
        });
        gateway.serve();
        // Stopped some other way: the signal thread is woken to end.
        pthread_kill(signals.native_handle(), SIGTERM);
        signals.join();
        gateway.log().note("plivor-web stopped");
    } catch (const std::exception& error) {
        std::cerr << "plivor-web: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
