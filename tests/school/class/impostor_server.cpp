// SPDX-License-Identifier: GPL-3.0-or-later
#include "impostor_server.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// PostgreSQL's requests for encryption, sent before the start-up message.
constexpr uint32_t SslRequest = 80877103;
constexpr uint32_t GssRequest = 80877104;

bool readExactly(int socket, void* into, size_t size)
{
    auto* bytes = static_cast<char*>(into);
    for (size_t got = 0; got < size;) {
        const ssize_t n = ::recv(socket, bytes + got, size - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

ImpostorServer::ImpostorServer() : thread_([this] { serve(); })
{
}

ImpostorServer::~ImpostorServer()
{
    stopping_ = true;
    thread_.join();
}

std::string ImpostorServer::received()
{
    const std::lock_guard lock(mutex_);
    return received_;
}

void ImpostorServer::serve()
{
    while (!stopping_) {
        pollfd waiting{listener_.socket(), POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int client = ::accept(listener_.socket(), nullptr, nullptr);
        if (client < 0)
            continue;
        talkTo(client);
        ::close(client);
    }
}

void ImpostorServer::talkTo(int client)
{
    for (;;) {
        uint32_t header[2];
        if (!readExactly(client, header, sizeof header))
            return;
        const uint32_t length = ntohl(header[0]);
        const uint32_t code = ntohl(header[1]);
        if (code == SslRequest || code == GssRequest) {
            // No encryption here.
            if (::send(client, "N", 1, MSG_NOSIGNAL) != 1)
                return;
            continue;
        }
        std::string startup(length > 8 ? length - 8 : 0, '\0');
        if (!readExactly(client, startup.data(), startup.size()))
            return;
        break;
    }
    // AuthenticationCleartextPassword.
    const char askForPassword[] = {'R', 0, 0, 0, 8, 0, 0, 0, 3};
    if (::send(client, askForPassword, sizeof askForPassword, MSG_NOSIGNAL) != sizeof askForPassword)
        return;
    char buffer[4096];
    for (;;) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0)
            return;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        const std::lock_guard lock(mutex_);
        received_.append(buffer, static_cast<size_t>(n));
    }
}
