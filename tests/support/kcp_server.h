#pragma once

#include <netinet/in.h>

#include <atomic>
#include <thread>

namespace Testing {

/// A UDP socket on 127.0.0.1 and a free port.
int UdpSocket(int* port);

/// A KCP echo server on loopback, with the game's settings, on a thread of its own. It answers its
/// latest client, and ends with the object or after a minute. While `silent` it neither hears nor
/// answers.
class KcpServer {
public:
    KcpServer();
    KcpServer(const KcpServer&) = delete;
    ~KcpServer();

    int port = 0;
    int socket;
    std::atomic<bool> silent = false;
    sockaddr_in client{};
    std::atomic<socklen_t> clientSize = 0;  ///< Set once `client` is.

private:
    void Serve();

    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace Testing
