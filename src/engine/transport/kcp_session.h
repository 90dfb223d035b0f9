#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/transport/kcp.h"

namespace Engine {

/// A KCP connection to one server over UDP, on a thread of its own that runs the protocol's clock.
///
/// Only datagrams from the server's address count. The session stops when the server has been
/// silent for `deadLink` after its last datagram (not before the first), when a segment goes
/// unacknowledged too often, or when its owner stops or destroys it; destruction joins the
/// thread at once.
class KcpSession {
public:
    struct Event {
        enum class Kind {
            Message,  ///< `text` arrived whole.
            Timeout,  ///< The server fell silent; the session stopped.
            Failed,   ///< The socket or the link failed; `text` says why. The session stopped.
        };
        Kind kind = Kind::Message;
        std::string text;
    };

    KcpSession(const Kcp::Settings& settings, std::chrono::milliseconds deadLink);
    KcpSession(const KcpSession&) = delete;
    KcpSession& operator=(const KcpSession&) = delete;
    ~KcpSession();

    /// Throws unless `address` is a numeric IP address; a socket that cannot be opened gives
    /// `Failed`. Once only.
    void Start(const std::string& address, int port);
    /// Queues a message. Throws when it is longer than `MaxMessage`; dropped once stopped.
    void Send(std::string message);
    void Stop();
    bool IsRunning() const;

    bool Next(Event& event);
    std::size_t MaxMessage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
