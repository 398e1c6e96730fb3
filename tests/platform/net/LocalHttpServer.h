#pragma once
// A web server on 127.0.0.1 for tests, on its own thread: each path answers with a fixed
// status, headers and body.
#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace net_test {

struct Reply {
    int status = 200;
    std::string body;
    std::string headers;  // extra header lines, each ending in "\r\n"
};

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, Reply> routes);
    ~LocalHttpServer();
    std::string Url(const std::string& path) const;

private:
    void Serve();

    std::map<std::string, Reply> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace net_test
