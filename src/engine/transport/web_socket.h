#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// A WebSocket client connection ("ws://"), on a thread of its own.
///
/// Messages arrive whole however the server fragments them, and pings are answered. A message
/// above `maxMessage` bytes is an error. While `readAhead` bytes of received messages wait to be
/// taken, no more are read, so that TCP holds a server back that sends faster than they are taken;
/// the peer's close is seen once the messages before it have been taken.
///
/// Every connection ends with one `Closed` event, after an `Error` when it failed. A closing
/// handshake, begun by either side or by the protocol, that has not ended within `closeWait` ends
/// the connection: as the peer's close said when the peer sent one, else as an error.
///
/// Destroying it waits for nothing, and nothing arrives later: an open connection goes on to tell
/// the peer goodbye on its own thread, for at most `closeWait`, and what is still closing when
/// the application shuts down is ended then.
class WebSocket {
public:
    static constexpr std::size_t maxMessage = 64 << 20;
    static constexpr std::size_t readAhead = 256 << 10;
    static constexpr std::chrono::seconds closeWait{3};

    struct Event {
        enum class Kind { Opened, Text, Binary, Error, Closed };
        Kind kind = Kind::Closed;
        std::string data;        ///< The message, the error's message, or the close reason.
        std::uint16_t code = 0;  ///< The close code; 1006 when the connection just ended.
    };

    WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    /// Starts to connect and open `path` on `host`. Once only.
    void Open(std::string host, int port, std::string path);
    /// Queues one binary message; dropped unless the connection is open.
    void SendBinary(std::string bytes);
    /// Starts the closing handshake once what was queued has been sent; a connection that is not
    /// open yet ends at once.
    void Close();

    /// Takes the oldest event. While there is none, it costs an atomic load.
    bool Next(Event& event);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
