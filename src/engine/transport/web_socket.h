#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// A WebSocket client connection ("ws://"), on a thread of its own.
///
/// Messages arrive whole however the server fragments them, and pings are answered. A message
/// above `maxMessage` bytes is an error. Every connection ends with one `Closed` event, after an
/// `Error` when it failed. Destroying it closes an open connection with the closing handshake,
/// waiting at most `farewell` for the peer's answer, then joins the thread; nothing arrives later.
class WebSocket {
public:
    static constexpr std::size_t maxMessage = 64 << 20;
    static constexpr std::chrono::milliseconds farewell{1000};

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
    /// Starts the closing handshake.
    void Close();

    /// Takes the oldest event. While there is none, it costs an atomic load.
    bool Next(Event& event);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
