/*
 * Runs a small loopback HTTP server on a background thread. The constructor opens the listening
 * socket and starts the thread, whose loop accepts one connection at a time, reads a whole
 * request, passes it to the handler and writes the reply before closing. The destructor raises a
 * stop flag that the loop and the reply delay both watch, then joins. Handlers run on the server
 * thread, so state they share with the test needs its own synchronisation.
 */
#include "TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace xmltest {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Status";
    }
}

}  // namespace

TestServer::TestServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so parallel runs do not collide; getsockname then
    // reads back which one it was.
    a.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 16);
    socklen_t len = sizeof a;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, once the listener and the port are set, because the thread uses the listener
    // at once.
    thread_ = std::thread([this] { run(); });
}

TestServer::~TestServer() {
    stop_ = true;
    // The join must come before the close, or the loop could poll a descriptor already closed.
    thread_.join();
    ::close(listener_);
}

void TestServer::run() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms timeout bounds how long an idle server takes to notice the stop flag.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        ++connections_;
        serve(fd);
        ::close(fd);
    }
}

void TestServer::serve(int fd) {
    std::string in;
    char buf[4096];
    size_t headerEnd;
    // A request may arrive in several pieces, so the search for the blank line is repeated over
    // all that has been received.
    while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // A client silent for two seconds is dropped without an answer, so it cannot hold the
        // single thread for good.
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        in.append(buf, static_cast<size_t>(n));
    }
    HttpRequestSeen req;
    const std::string head = in.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const size_t s1 = first.find(' '), s2 = first.find(' ', s1 + 1);
    req.method = first.substr(0, s1);
    req.path = first.substr(s1 + 1, s2 - s1 - 1);
    // After the last header find returns npos, and the condition tests lineEnd before at, which
    // has wrapped round by then. A request with no headers skips the loop the same way.
    for (size_t at = lineEnd + 2; lineEnd != std::string::npos && at < head.size();) {
        lineEnd = head.find("\r\n", at);
        const std::string line = head.substr(at, lineEnd == std::string::npos ? std::string::npos : lineEnd - at);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // Lower-case keys make lookups independent of how the client spells a name; a repeated
            // header keeps its last value.
            req.headers[lower(line.substr(0, colon))] = value;
        }
        at = lineEnd + 2;
    }
    const size_t length = req.headers.count("content-length") ? std::stoul(req.headers["content-length"]) : 0;
    // The bytes read past the blank line already belong to the body; the loop below fetches what
    // Content-Length still promises.
    req.body = in.substr(headerEnd + 4);
    while (req.body.size() < length) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        req.body.append(buf, static_cast<size_t>(n));
    }
    const HttpReply reply = handler_(req);
    // Sleeps in steps of 10 ms so that stopping need not wait out a long delay. A delayMs of 25
    // takes three steps, about 30 ms.
    for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (stop_ && reply.delayMs > 0) return;
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += "\r\n" + reply.body;
    for (size_t sent = 0; sent < out.size();) {
        // send may take part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
        // hung up into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace xmltest
