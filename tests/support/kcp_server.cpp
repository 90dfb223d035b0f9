/*
 * Echoes KCP messages over a loopback UDP socket. The constructor opens the socket and starts a
 * thread, which feeds datagrams into a KCP object, sends each whole message back through it and
 * lets its clock run.
 */
#include "support/kcp_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "engine/transport/kcp.h"

namespace Testing {

using Clock = std::chrono::steady_clock;

int UdpSocket(int* port) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0 here, which lets the system choose a free one; `getsockname` then reads
    // which.
    bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return socket;
}

// Relies on the order of the members: `port` gets its default 0 before `UdpSocket` writes to it,
// and `thread` comes last, so `Serve` finds every other member ready.
KcpServer::KcpServer() : socket(UdpSocket(&port)), thread([this] { Serve(); }) {}

KcpServer::~KcpServer() {
    stopping = true;
    // Joined before the socket closes, since `Serve` still polls it until it sees `stopping`.
    thread.join();
    close(socket);
}

void KcpServer::Serve() {
    const auto start = Clock::now();
    const auto now = [&] {
        return std::uint32_t(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    };
    Engine::Kcp::Settings settings;
    settings.noDelay = true;
    settings.interval = 10;
    settings.fastResend = 2;
    settings.congestionControl = false;
    settings.sendWindow = settings.receiveWindow = 64;
    settings.mtu = 512;
    settings.minimumRto = 30;
    // Sends nothing until a first datagram has told the client's address.
    const auto output = [this](std::string_view datagram) {
        if (!silent && clientSize) {
            sendto(socket, datagram.data(), datagram.size(), 0,
                   reinterpret_cast<const sockaddr*>(&client), clientSize);
        }
    };
    auto kcp = std::make_unique<Engine::Kcp>(settings, output);
    char buffer[65536];
    while (!stopping && Clock::now() - start < std::chrono::minutes(1)) {
        pollfd watched{socket, POLLIN, 0};
        // Waits 2 ms at most, so `Update` below keeps running without traffic, more often than the
        // interval of 10 ms.
        if (poll(&watched, 1, 2) > 0) {
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t size = recvfrom(socket, buffer, sizeof buffer, 0,
                                          reinterpret_cast<sockaddr*>(&from), &fromSize);
            // While silent, datagrams are still read from the socket but discarded, so they don't
            // pile up to be answered later.
            if (size > 0 && !silent) {
                // The port alone tells clients apart, as the socket is bound to loopback. The
                // fresh KCP object drops whatever the former client had in flight.
                if (!clientSize || from.sin_port != client.sin_port) {
                    // A new client begins a new conversation.
                    kcp = std::make_unique<Engine::Kcp>(settings, output);
                    client = from;
                    clientSize = fromSize;
                }
                kcp->Input(std::string_view(buffer, std::size_t(size)));
            }
        }
        while (auto message = kcp->Receive()) kcp->Send(*message);
        kcp->Update(now());
    }
}

}  // namespace Testing
