#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A TCP server on 127.0.0.1 and a free port, for one client at a time, on a thread of its own.
/// It ends with the object, or by itself after two minutes.
class TcpServer {
public:
    TcpServer();
    TcpServer(const TcpServer&) = delete;
    ~TcpServer();

    int Port() const { return port; }

    /// Sends to the client once there is one. `piece` bytes at a time with a pause between, so that
    /// the client sees the stream cut after every `piece` bytes; 0 sends everything at once.
    void Send(std::string bytes, std::size_t piece = 0);
    /// Closes the client's connection once what was sent has gone out.
    void Drop();

    /// Everything the current client sent so far.
    std::string Received();
    /// Waits until the current client has sent at least `size` bytes.
    bool WaitFor(std::size_t size, std::chrono::milliseconds patience = std::chrono::seconds(10));
    /// How many clients it has accepted.
    int Accepted();

private:
    struct Out {
        std::string bytes;
        std::size_t piece;
        bool drop;
    };

    void Serve();

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::vector<Out> outbox;
    std::string received;
    int accepted = 0;
    bool stopping = false;
    std::thread thread;
};

}  // namespace Testing
