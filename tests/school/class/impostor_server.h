// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/loopback_listener.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// A server on a loopback port that poses as PostgreSQL without TLS: it
// refuses encryption, asks for the password in clear text and keeps every
// byte a client sends after its start-up message.
class ImpostorServer {
public:
    ImpostorServer();
    ~ImpostorServer();
    ImpostorServer(const ImpostorServer&) = delete;
    ImpostorServer& operator=(const ImpostorServer&) = delete;

    int port() const { return listener_.port(); }
    // What the clients sent once asked for their password.
    std::string received();

private:
    void serve();
    void talkTo(int client);

    const LoopbackListener listener_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};
