#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace test {

/// An HTTP server on a free loopback port, answering on a thread of its own.
class LoopbackServer {
public:
    httplib::Server server;

    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Starts it once the handlers are in place.
    std::string Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        return Url();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace test
