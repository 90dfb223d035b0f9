#pragma once

#include <chrono>
#include <deque>
#include <memory>

#include "engine/base/function.h"
#include "engine/transport/tcp_stream.h"
#include "host/net/frame_reader.h"
#include "host/net/text_client.h"

namespace Corvane {

/// One connection of a `TcpSocketDelegate`, which Lua receives as an opaque value. Each connect
/// makes a new one, so that nothing of an old connection reaches the new.
class TcpConnection final : public Engine::Object {
public:
    /// Null once the connection is shut.
    std::unique_ptr<Engine::TcpStream> stream;
    FrameReader reader{FrameReader::Prefix::SignedBigEndian32, 64 << 20};
    std::deque<std::string> frames;  ///< Cut, waiting for the receive pacing.
    bool connected = false;
};

/// The TCP text client of the game's scripts. Each message is a 4-byte big-endian length and that
/// much UTF-8, both ways; at most one message is sent and one delivered to Lua in a frame, and
/// messages are taken from the stream at most one each 50 ms, as the servers expect. The stream is
/// read only as fast as its texts are taken, so a faster server is held back by TCP.
///
/// Callbacks run on the main thread with nothing locked: any of them may reconnect, clear the
/// callbacks or destroy the component. The connection's thread ends with the component.
class TcpSocketDelegate final : public TextClient {
public:
    static constexpr int framesBeforeClose = 300;
    static constexpr std::chrono::milliseconds receivePacing{50};

    static Engine::Ref<TcpSocketDelegate> InstanceDelegate(Engine::LuaFunction onopen,
                                                           Engine::LuaFunction onclose,
                                                           Engine::LuaFunction onmesage,
                                                           Engine::LuaFunction onerror);

    /// A host name or a numeric address.
    void BeginConnect(const std::string& ip, int port);
    /// Throws unless `ip` is a numeric address, after the new connection, which then never
    /// connects, has replaced the old.
    void BeginConnectIPAddress(const std::string& ip, int port);
    /// Queues a text; it is sent in a frame in which the connection is up.
    void SendMsg(std::string data);
    /// No more messages are taken from the stream, for good.
    void StopTcp() { stopRecv = true; }

    Engine::Ref<TcpConnection> Client() const { return client; }

private:
    void Update() override;
    void OnDestroy() override;

    void Replace(Engine::Ref<TcpConnection> connection);
    /// Takes what the stream has handed over. False when a callback changed the component.
    bool Drain(TcpConnection& connection);
    void Cut(TcpConnection& connection, std::string_view bytes);
    /// Calls a state callback, dropping its error. False when it changed the component.
    bool Notify(const Engine::LuaFunction& callback, const Engine::Value& argument);
    bool Changed(std::uint64_t generation) const;

    Engine::Ref<TcpConnection> client;
    Engine::Ref<TcpConnection> lost;  ///< Replaced while connected: its close is still to report.
    std::uint64_t generation = 0;
    int dis_frame = 0;
    bool isConnected = false;
    bool stopRecv = false;
    std::chrono::steady_clock::time_point lastTaken;
    std::deque<std::string> pkg_cache, send_cache;
};

}  // namespace Corvane
