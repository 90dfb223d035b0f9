#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/transport/tcp_stream.h"
#include "host/net/byte_buffer.h"
#include "host/net/frame_reader.h"

namespace Corvane {

/// The codes of the connection events.
namespace Protocal {
inline constexpr int Connect = 101;
inline constexpr int Exception = 102;
inline constexpr int Disconnect = 103;
}  // namespace Protocal

}  // namespace Corvane

/// Why a connection ended.
enum class DisType { Exception = 0, Disconnect = 1 };

/// The binary-message client: one TCP connection whose frames are a 16-bit little-endian length
/// and a payload that begins with a 16-bit message code. Each message and each connection event
/// becomes an event (code, buffer) for `sink`, on the main thread in `Poll`.
class SocketClient {
public:
    /// Received bytes that may wait for `Poll` before reading stops and TCP holds the server back.
    static constexpr std::size_t readAhead = 64 << 10;

    using Sink = std::function<void(int code, Engine::Ref<Corvane::ByteBuffer> buffer)>;

    explicit SocketClient(Sink sink) : sink(std::move(sink)) {}

    /// Drops the previous connection, with its half-read frame and its late events, and starts a
    /// new one. A connect that fails gives event 102; a host without an address only logs
    /// "host invalid".
    void SendConnect(const std::string& host, int port);
    /// Sends the buffer's bytes as one frame, whole and after those sent before, and closes it.
    /// Throws, sending nothing, when they do not fit the 16-bit length. A write that the server
    /// has not taken within a second, or that fails, is logged as "OnWrite--->>>" and its reason
    /// and breaks the connection: event 102.
    void SendMessage(Corvane::ByteBuffer& buffer);
    /// Hands over what the connection had reported when it was called. It costs an atomic load
    /// while nothing has.
    void Poll();
    void Close();

private:
    void Cut(std::string_view bytes);
    void Disconnect(DisType reason, const std::string& message);

    Sink sink;
    std::unique_ptr<Engine::TcpStream> client;
    Corvane::FrameReader memStream{Corvane::FrameReader::Prefix::UnsignedLittleEndian16, 65535};
};
