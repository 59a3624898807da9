#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the tests: one thread, one request
// per connection, answers from a handler.

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace xmltest {

struct HttpRequestSeen {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct HttpReply {
    HttpReply() = default;
    HttpReply(int status_, std::string contentType_, std::string body_,
              std::vector<std::pair<std::string, std::string>> headers_ = {}, int delayMs_ = 0)
        : status(status_), contentType(std::move(contentType_)), body(std::move(body_)), headers(std::move(headers_)),
          delayMs(delayMs_) {}

    int status = 200;
    std::string contentType = "text/xml";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;  // wait before answering
};

class TestServer {
public:
    using Handler = std::function<HttpReply(const HttpRequestSeen&)>;
    explicit TestServer(Handler handler);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Connections accepted so far.
    int connections() const { return connections_; }

private:
    void run();
    void serve(int fd);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace xmltest
