#pragma once
// LoopbackServer: a one-connection HTTP server on 127.0.0.1 for network tests. It answers the
// first request with a fixed reply, or holds the connection silent when the reply is empty,
// and stops by itself when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/check"; }

private:
    // Waits for `fd` to become readable, giving up when the server is stopping.
    bool WaitReadable(int fd) {
        pollfd entry{fd, POLLIN, 0};
        while (!stop_) {
            if (poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        if (!WaitReadable(listener_)) return;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char request[2048];
        if (WaitReadable(client) && read(client, request, sizeof request) > 0 && !reply_.empty()) {
            (void)!write(client, reply_.data(), reply_.size());
        } else {
            WaitReadable(-1);  // silent: hold the line until the test is over
        }
        close(client);
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace test
