/*
 * Plays the server side of a TCP connection as a test scripts it. `Send` and `Drop` only queue
 * work in `outbox`; the thread in `Serve` carries it out on the current client and gathers what
 * that client sends in `received`. The mutex guards the queue, the received bytes, the count of
 * clients and the stop flag.
 */
#include "support/tcp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {

using Clock = std::chrono::steady_clock;

TcpServer::TcpServer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no loopback port");
    }
    port = ntohs(address.sin_port);
    // Started last, when the listener is ready for `Serve` to poll.
    thread = std::thread([this] { Serve(); });
}

TcpServer::~TcpServer() {
    {
        // Released before the join: `Serve` needs this mutex to see `stopping`, so holding it
        // would deadlock.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    thread.join();
    close(listener);
}

void TcpServer::Send(std::string bytes, std::size_t piece) {
    const std::lock_guard lock(mutex);
    outbox.push_back({std::move(bytes), piece, false});
}

void TcpServer::Drop() {
    const std::lock_guard lock(mutex);
    // Takes its place in the same queue as the bytes, so those sent earlier go out first.
    outbox.push_back({{}, 0, true});
}

std::string TcpServer::Received() {
    const std::lock_guard lock(mutex);
    return received;
}

// Checks every 2 ms. The count starts over when a new client is accepted.
bool TcpServer::WaitFor(std::size_t size, std::chrono::milliseconds patience) {
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
        if (Received().size() >= size) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

int TcpServer::Accepted() {
    const std::lock_guard lock(mutex);
    return accepted;
}

void TcpServer::Serve() {
    int client = -1;
    const auto end = Clock::now() + std::chrono::minutes(2);
    while (Clock::now() < end) {
        std::vector<Out> due;
        {
            const std::lock_guard lock(mutex);
            if (stopping) break;
            // Without a client the queue stays as it is and waits for one. Swapping it out lets
            // the slow sending below run without the lock, so the test's calls don't block on it.
            if (client >= 0) due.swap(outbox);
        }
        for (const Out& out : due) {
            if (out.drop) {
                close(client);
                client = -1;
                break;
            }
            // With 10 bytes and a piece of 4, this sends 4, 4 and 2, each followed by a pause of 1
            // ms.
            const std::size_t piece = out.piece ? out.piece : out.bytes.size();
            for (std::size_t at = 0; at < out.bytes.size(); at += piece) {
                const std::size_t size = std::min(piece, out.bytes.size() - at);
                for (std::size_t sent = 0; sent < size;) {
                    const ssize_t done =
                        send(client, out.bytes.data() + at + sent, size - sent, MSG_NOSIGNAL);
                    // `send` may accept fewer bytes than asked, hence the loop. With MSG_NOSIGNAL,
                    // a connection closed by the client gives an error here rather than a SIGPIPE
                    // that would end the test process.
                    if (done <= 0) break;
                    sent += std::size_t(done);
                }
                if (out.piece) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // The listener is watched only while there is no client, so a second one waits in the
        // backlog. The timeout of 5 ms brings the loop back to `outbox` and `stopping`.
        pollfd watched{client >= 0 ? client : listener, POLLIN, 0};
        if (poll(&watched, 1, 5) <= 0) continue;
        if (client < 0) {
            client = accept(listener, nullptr, nullptr);
            const std::lock_guard lock(mutex);
            // Cleared on accept, not on disconnect, so a test can still read what a client sent
            // after it has gone.
            received.clear();
            ++accepted;
            continue;
        }
        char buffer[65536];
        const ssize_t size = recv(client, buffer, sizeof buffer, 0);
        // 0 means that the client closed its side; the next round then watches the listener again.
        if (size <= 0) {
            close(client);
            client = -1;
            continue;
        }
        const std::lock_guard lock(mutex);
        received.append(buffer, std::size_t(size));
    }
    if (client >= 0) close(client);
}

}  // namespace Testing
