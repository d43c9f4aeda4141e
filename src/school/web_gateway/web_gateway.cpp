// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_gateway.h"

#include "web_gateway/gateway_api.h"
#include "web_gateway/page_folder.h"
#include "web_gateway/request_names.h"

#include <algorithm>
#include <csignal>
#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <unistd.h>

namespace {

// Who the request being answered on this thread was made as: the API sets
// it, the log line (written on the same thread once the answer is sent) reads it.
thread_local std::string requestLearner;

// 'wasm-unsafe-eval' lets the page compile WebAssembly without allowing eval of script text; blob:
// lets it play sound it has built in memory.
const char* const ContentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data:; "
    "media-src 'self' blob:; connect-src 'self'; frame-ancestors 'none'";

void setReply(httplib::Response& response, const Reply& reply, bool fromApi)
{
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    // What the API answers is the learner's own: no cache keeps it.
    if (fromApi)
        response.set_header("Cache-Control", "no-store");
    // A reply with neither body nor type is left without a Content-Type.
    if (!reply.body.empty() || !reply.contentType.empty())
        response.set_content(reply.body, reply.contentType);
}

// A refusal answered before the body was read: the client is told to close
// the connection, since what it sends next is still that body.
void refuseAndClose(httplib::Response& response, Reply reply, int status = 0)
{
    // Zero keeps the reply's own status. Another value, such as 411, replaces only the status; the
    // body remains that of the error.
    if (status)
        reply.status = status;
    setReply(response, reply, true);
    response.set_header("Connection", "close");
}

ApiError errorOfStatus(int status)
{
    switch (status) {
    case 404:
        return ApiError::NotFound;
    case 405:
        return ApiError::Method;
    case 413:
        return ApiError::TooLarge;
    default:
        return status < 500 ? ApiError::BadRequest : ApiError::Internal;
    }
}

std::string trimmed(const std::string& text)
{
    // Text of blanks alone has no first character to start from and gives an empty string.
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The values of every plivor_session cookie of the request.
std::vector<std::string> sessionTokensOf(const httplib::Request& request)
{
    std::vector<std::string> tokens;
    // The "=" is part of the match, so a cookie whose name merely starts the same way is not
    // taken.
    const std::string name = std::string(GatewayApi::SessionCookie) + "=";
    for (size_t header = 0; header < request.get_header_value_count("Cookie"); ++header) {
        const std::string cookies = request.get_header_value("Cookie", header);
        for (size_t start = 0; start <= cookies.size();) {
            // The last pair has no semicolon and ends at the size; start then becomes size + 1,
            // which ends the loop.
            const size_t end = std::min(cookies.find(';', start), cookies.size());
            const std::string pair = trimmed(cookies.substr(start, end - start));
            if (pair.starts_with(name))
                tokens.push_back(pair.substr(name.size()));
            start = end + 1;
        }
    }
    return tokens;
}

std::optional<std::string> headerOf(const httplib::Request& request, const char* name)
{
    // A header that is absent gives nothing, one that is present but empty gives an empty string.
    return request.has_header(name) ? std::optional(request.get_header_value(name)) : std::nullopt;
}

// A Content-Length the request states: nothing when it states none or no number.
std::optional<uint64_t> contentLength(const httplib::Request& request)
{
    const std::string text = request.get_header_value("Content-Length");
    // Nineteen digits at most always fit in 64 bits, so stoull cannot throw. Signs and blanks are
    // refused as well.
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(text);
}

std::unique_ptr<httplib::Server> makeServer(const GatewaySettings& settings)
{
    if (settings.insecureHttp)
        return std::make_unique<httplib::Server>();
    // Filled by the callback while the SSLServer is being constructed, and read once is_valid
    // tells that the setup failed.
    std::string failure;
    auto server = std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) {
        SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
        SSL_CTX_set_options(&context,
                            SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
        const auto loaded = [&](bool done, const std::string& what) {
            if (!done) {
                char reason[256];
                ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
                failure = what + ": " + reason;
            }
            return done;
        };
        // The chain stops at the first step that fails, so failure names that one. The check of
        // the pair comes last because it needs both the certificate and the key loaded.
        return loaded(SSL_CTX_use_certificate_chain_file(&context, settings.certificate.c_str()) == 1,
                      "the certificate " + settings.certificate + " cannot be used")
               && loaded(SSL_CTX_use_PrivateKey_file(&context, settings.key.c_str(), SSL_FILETYPE_PEM) == 1,
                         "the key " + settings.key + " cannot be used")
               && loaded(SSL_CTX_check_private_key(&context) == 1, "the key does not belong to the certificate");
    });
    if (!server->is_valid())
        throw std::runtime_error(failure.empty() ? "TLS cannot be set up" : failure);
    return server;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here: settings_
// has to precede page_, api_ and server_, and log_ has to precede api_, which are built from them.
// A missing page folder or an unusable certificate throws before the sweeper thread exists.
WebGateway::WebGateway(GatewaySettings settings, GatewayLog::Sink log)
    : settings_(std::move(settings)), log_(std::move(log)), page_(std::make_unique<PageFolder>(settings_.page)),
      api_(std::make_unique<GatewayApi>(settings_, log_)), server_(makeServer(settings_))
{
    // A browser that goes away mid-answer must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    httplib::Server& server = *server_;
    const size_t threads = static_cast<size_t>(settings_.threads);
    // A connection holds one of these threads for as long as it is kept open, so the count bounds
    // the connections served at once.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Browsers heed Strict-Transport-Security only over HTTPS and ignore it on plain HTTP.
    server.set_default_headers({{"Content-Security-Policy", ContentSecurityPolicy},
                                {"X-Content-Type-Options", "nosniff"},
                                {"Referrer-Policy", "no-referrer"},
                                {"Strict-Transport-Security", "max-age=31536000"}});
    // Setting this callback replaces httplib's default options, so they are applied by hand. The
    // socket is remembered for the destructor.
    server.set_socket_options([this](int socket) {
        httplib::default_socket_options(socket);
        listening_ = socket;
    });
    // Answers are small: each goes out at once, not after the peer's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(settings_.maxBodyBytes);
    // After 100 requests, or 2 seconds without a new one, the connection is closed and its thread
    // is free for another client.
    server.set_keep_alive_max_count(100);
    server.set_keep_alive_timeout(2);
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // The threads are reused, so a name left from an earlier request must not reach this one's
        // log line.
        requestLearner.clear();
        if (request.method == "GET" || request.method == "HEAD") {
            // GET and HEAD are answered without reading a body. If one is announced, the
            // connection closes, or its bytes would be taken for the next request.
            if (request.has_header("Transfer-Encoding") || contentLength(request).value_or(0) > 0)
                response.set_header("Connection", "close");
            route(request, response);
            // Handled ends httplib's own routing, so of the methods only POST goes on to the route
            // below.
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.method != "POST") {
            refuseAndClose(response, errorReply(ApiError::Method));
            response.set_header("Allow", "GET, HEAD, POST");
            return httplib::Server::HandlerResponse::Handled;
        }
        return refusedBeforeBody(request, response) ? httplib::Server::HandlerResponse::Handled
                                                    : httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
        // A client that sent "Expect: 100-continue" holds its body back until told: 100 asks for
        // it, 413 declines it. A length not stated counts as 0 here and is left to
        // refusedBeforeBody.
        if (contentLength(request).value_or(0) <= settings_.maxBodyBytes)
            return 100;
        refuseAndClose(response, errorReply(ApiError::TooLarge));
        return 413;
    });
    // The body of every POST is read whole (within the limit) before it is routed.
    server.Post("/api/[a-z]+",
                [this](const httplib::Request& request, httplib::Response& response) { route(request, response); });
    server.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            // A refusal that already has its body stays as it is; only a bare status set by
            // httplib gets an error body.
            if (!response.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            // Kept aside because setReply writes the error's own status over it: a 414, say, gets
            // the BadRequest body but stays 414.
            const int status = response.status;
            setReply(response, errorReply(errorOfStatus(status)), true);
            response.status = status;
            return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_exception_handler(
        [this](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception& error) {
                // The exception's text goes to the log alone; the client gets the general Internal
                // error.
                log_.note(std::string("internal error: ") + error.what());
            } catch (...) {
                log_.note("internal error");
            }
            setReply(response, errorReply(ApiError::Internal), true);
        });
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        // The query is cut off, so that nothing in it reaches the log.
        log_.request(request.method, request.target.substr(0, request.target.find('?')), response.status,
                     requestLearner);
        requestLearner.clear();
    });
    // Started last, since it uses api_ and since a constructor that threw after this would destroy
    // a running std::thread, which ends the program.
    sweeper_ = std::thread([this] { sweepIdleSessions(); });
}

WebGateway::~WebGateway()
{
    stop();
    {
        // Set under the sweeper's mutex, so that the change cannot fall between its test of
        // stopping_ and its wait and leave it asleep for a whole interval.
        const std::lock_guard lock(sweepMutex_);
        stopping_ = true;
    }
    sweepWake_.notify_all();
    // Joined before the members go, because a sweep may still be using api_.
    sweeper_.join();
    // Once serve has run, httplib closes the listening socket itself; one that was only bound is
    // closed here.
    if (!served_ && listening_ >= 0)
        ::close(listening_);
}

// Must come before serve. Port 0 lets the system pick a free port, and the returned number is how
// the caller learns it; a failure to listen throws.
int WebGateway::bind()
{
    if (settings_.port == 0) {
        const int port = server_->bind_to_any_port(settings_.listen);
        if (port <= 0)
            throw std::runtime_error("cannot listen on " + settings_.listen);
        return port;
    }
    if (!server_->bind_to_port(settings_.listen, settings_.port))
        throw std::runtime_error("cannot listen on " + settings_.listen + " port " + std::to_string(settings_.port));
    return settings_.port;
}

void WebGateway::serve()
{
    // Set before the call, which blocks until the server is stopped.
    served_ = true;
    server_->listen_after_bind();
}

// Called from another thread while serve blocks, as main's signal thread does, and again by the
// destructor.
void WebGateway::stop()
{
    server_->stop();
}

size_t WebGateway::sessionCount() const
{
    return api_->sessionCount();
}

void WebGateway::sweepIdleSessions()
{
    // A quarter of the idle time within bounds: 30 minutes give 450 seconds, cut to 30; 1 second
    // gives 250 ms; 0 gives 100 ms, so the loop never spins.
    const auto interval = std::clamp<std::chrono::milliseconds>(settings_.idle / 4, std::chrono::milliseconds(100),
                                                                std::chrono::seconds(30));
    std::unique_lock lock(sweepMutex_);
    // Each timeout runs a sweep; stopping_ ends the loop without another. The mutex is free during
    // the wait but held during the sweep, so the destructor waits for one under way.
    while (!sweepWake_.wait_for(lock, interval, [this] { return stopping_; }))
        api_->sweep(std::chrono::steady_clock::now());
}

// Judges a POST by its headers alone. True means the response is already filled in and the
// connection will close; false lets httplib read the body and go on to route.
bool WebGateway::refusedBeforeBody(const httplib::Request& request, httplib::Response& response)
{
    // Browsers send a body whole, its length stated: nothing else is read.
    if (request.has_header("Transfer-Encoding")) {
        refuseAndClose(response, errorReply(ApiError::BadRequest), 411);
        return true;
    }
    const std::string encoding = request.get_header_value("Content-Encoding");
    if (!encoding.empty() && encoding != "identity") {
        refuseAndClose(response, errorReply(ApiError::BadRequest), 415);
        return true;
    }
    const std::optional<uint64_t> length = contentLength(request);
    // A length that is no plain number is treated like a missing one.
    if (!length) {
        refuseAndClose(response, errorReply(ApiError::BadRequest), 411);
        return true;
    }
    // A body of exactly the limit passes: by default 262144 bytes are read and 262145 are refused.
    if (*length > settings_.maxBodyBytes) {
        refuseAndClose(response, errorReply(ApiError::TooLarge));
        return true;
    }
    return false;
}

// Runs for GET and HEAD straight from the pre-routing handler, with no body read, and for POST
// once the body is in. Paths under "api" go to the API, the others to the page folder.
void WebGateway::route(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<std::vector<std::string>> segments = pathSegments(request.target);
    if (!segments) {
        setReply(response, errorReply(ApiError::BadRequest), false);
        return;
    }
    // front() is valid because pathSegments returns at least one segment, an empty one for "/".
    if (segments->front() != "api") {
        setReply(response, request.method == "POST" ? errorReply(ApiError::Method) : page_->serve(*segments), false);
        return;
    }
    ApiRequest api;
    // The API sees HEAD as GET; httplib leaves the body out when it sends the answer.
    api.method = request.method == "HEAD" ? "GET" : request.method;
    api.path.assign(segments->begin() + 1, segments->end());
    api.body = request.body;
    api.contentType = request.get_header_value("Content-Type");
    api.origin = headerOf(request, "Origin");
    // The scheme is https even when the gateway itself speaks plain HTTP, since the browser then
    // talks HTTPS to the web server in front.
    api.ownOrigin = settings_.origin.empty() ? "https://" + request.get_header_value("Host") : settings_.origin;
    api.csrfToken = headerOf(request, "X-CSRF-Token");
    api.sessionTokens = sessionTokensOf(request);
    api.clientAddress = request.remote_addr;
    if (settings_.trustForwardedFor && isLoopbackAddress(request.remote_addr)
        && request.has_header("X-Forwarded-For")) {
        const std::string forwarded = request.get_header_value("X-Forwarded-For");
        // The text after the last comma: "a, b" gives "b". Without a comma npos + 1 wraps to 0 and
        // the whole text is taken.
        api.clientAddress = trimmed(forwarded.substr(forwarded.find_last_of(',') + 1));
    }
    const bool login = api.path == std::vector<std::string>{"login"};
    ApiAnswer answer = api_->handle(api);
    if (login) {
        // httplib's copy of the body holds the password: it is wiped too (the request is not const, only its view).
        auto& body = const_cast<std::string&>(request.body);
        // Has to follow handle, which needs the password; the bytes are overwritten in place and
        // the size stays.
        std::fill(body.begin(), body.end(), '\0');
    }
    // Left for the logger, which runs on this thread after the answer is sent; for page requests
    // it stays empty.
    requestLearner = answer.learner;
    setReply(response, answer.reply, true);
}
