#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Engine {

/// A TCP connection to a server, on a thread of its own.
///
/// The main thread makes it, connects it, sends and takes its events; the thread only reads,
/// writes and queues. Destroying it closes the connection and joins the thread at once, and
/// nothing it has not handed over arrives later: a new connection is a new object. Writes go out
/// whole and in order; one that fails or stalls closes the connection, so that the peer never sees
/// half a message. Writing to a closed peer raises no
/// SIGPIPE.
class TcpStream {
public:
    struct Event {
        enum class Kind {
            Connected,
            Received,     ///< `bytes` arrived, cut wherever the network cut them.
            Unresolved,   ///< The host has no address; `bytes` says why. Nothing follows.
            Failed,       ///< The connect failed; `bytes` says why. Nothing follows.
            Ended,        ///< After `Connected`: the peer ended the stream.
            Closed,       ///< After `Connected`: it broke or was closed; `bytes` says why.
            WriteFailed,  ///< After `Connected`: a write failed or stalled, which closed it.
        };
        Kind kind = Kind::Closed;
        std::string bytes;
    };

    struct Options {
        int sendBuffer = 0, receiveBuffer = 0;  ///< Socket buffer sizes; 0 keeps the system's.
        /// A write that has not gone out whole by then closes the connection; 0 waits for ever.
        std::chrono::milliseconds writeTimeout{0};
        /// While this many received bytes wait to be taken, no more are read, so that the
        /// receive buffer fills and TCP holds the peer back; 0 reads whatever arrives.
        std::size_t readAhead = 0;
    };

    TcpStream();
    explicit TcpStream(Options options);
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;
    ~TcpStream();

    /// Starts to resolve `host` (a name or a numeric address) and connect, with no-delay sending.
    /// Once only.
    void Connect(std::string host, int port);
    /// Queues bytes to write once connected; before that, and after the end, they are dropped.
    void Send(std::string bytes);
    /// Closes the connection; `Closed` follows if it was connected.
    void Close();

    /// Takes the oldest event. While there is none, it costs an atomic load.
    bool Next(Event& event);
    /// How many events wait to be taken. A frame that takes no more than this ends, however fast
    /// the peer sends.
    std::size_t Pending() const;
    /// Connected and not yet closed, as the connection's thread last saw it.
    bool IsConnected() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
