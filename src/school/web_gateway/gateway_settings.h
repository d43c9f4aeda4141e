// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// How plivor-web runs: where it listens, its certificate, the page it serves,
// the class's server it logs learners into, and its limits. The settings
// file holds one "name = value" a line (# starts a comment); the command
// line's --name VALUE overrides it.
struct GatewaySettings {
    std::string listen = "127.0.0.1";
    int port = 8443;
    // The school's certificate chain and its private key (PEM).
    std::string certificate;
    std::string key;
    // Plain HTTP on a loopback address, for a web server in front that
    // speaks HTTPS to the browsers.
    bool insecureHttp = false;
    // The built page; when empty, share/plivor/web beside the program's bin/.
    std::string page;
    // The origin browsers reach the gateway by (https://drill.school.example);
    // when empty, https:// and the request's Host.
    std::string origin;
    // Take the client's address from X-Forwarded-For (its last entry) on
    // requests from a loopback address: a web server in front sets it.
    bool trustForwardedFor = false;

    // The class's server; the user is each learner's login.
    ClassConnection database{{}, 5432, {}, {}, "verify-full"};
    // The certificate of the authority that signed the server's (PEM).
    std::string databaseRootCertificate;

    std::chrono::seconds idle{30 * 60};
    size_t maxBodyBytes = 256 * 1024;
    int requestsPerMinute = 600;
    int loginsPerMinute = 20;
    // Connections served at once; each waits for its next request a while.
    int threads = 64;
};

// Sets one setting by its name, as the file writes it ("idle-minutes").
// Returns why the name or the value is refused, or nothing.
std::optional<std::string> applySetting(GatewaySettings& settings, const std::string& name, const std::string& value);

// The names of every setting, as the file writes them.
std::vector<std::string> settingNames();

// Reads a settings file over the settings. Returns why it is refused (its
// line number and the reason), or nothing.
std::optional<std::string> readSettingsFile(GatewaySettings& settings, const std::string& path);

// Why these settings cannot run, or nothing: no certificate (unless plain
// HTTP was asked for, and then only on a loopback address), no database.
std::optional<std::string> settingsProblem(const GatewaySettings& settings);

// Whether the address is a loopback one (127.0.0.0/8, ::1, "localhost").
bool isLoopbackAddress(const std::string& address);
