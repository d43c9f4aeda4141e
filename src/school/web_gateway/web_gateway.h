// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web_gateway/gateway_log.h"
#include "web_gateway/gateway_settings.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

class GatewayApi;
class PageFolder;

// plivor-web's server: HTTPS (or plain HTTP on loopback) on httplib's pool
// of threads, the page's files and the JSON API. Every answer carries the
// security headers; a request body over the limit is refused before it is
// read; a thread drops idle sessions.
class WebGateway {
public:
    // Throws std::runtime_error when the certificate, its key or the page
    // folder cannot be used.
    WebGateway(GatewaySettings settings, GatewayLog::Sink log);
    ~WebGateway();
    WebGateway(const WebGateway&) = delete;
    WebGateway& operator=(const WebGateway&) = delete;

    // Takes the listening address; the port given, or for port 0 the one the
    // system chose. Throws std::runtime_error when the address is taken.
    int bind();
    // Serves requests until stop(); call after bind().
    void serve();
    // Safe from any thread: serve() returns.
    void stop();

    size_t sessionCount() const;
    GatewayLog& log() { return log_; }

private:
    void route(const httplib::Request& request, httplib::Response& response);
    bool refusedBeforeBody(const httplib::Request& request, httplib::Response& response);
    void sweepIdleSessions();

    GatewaySettings settings_;
    GatewayLog log_;
    std::unique_ptr<PageFolder> page_;
    std::unique_ptr<GatewayApi> api_;
    std::unique_ptr<httplib::Server> server_;
    // The listening socket, closed here when serve() never ran (httplib closes it only once it has).
    int listening_ = -1;
    bool served_ = false;

    std::mutex sweepMutex_;
    std::condition_variable sweepWake_;
    bool stopping_ = false;
    std::thread sweeper_;
};
