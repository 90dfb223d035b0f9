#pragma once

#include <deque>
#include <memory>

#include "engine/base/function.h"
#include "engine/transport/web_socket.h"
#include "host/net/text_client.h"

namespace Corvane {

/// The WebSocket text client of the game's scripts, on "ws://HOST:PORT/channel". Texts go out as
/// binary messages of UTF-8; the server sends text messages, or binary ones of gzip-compressed
/// text. At most one text is sent and one delivered to Lua in a frame; messages are limited to
/// 64 MiB before and after inflating. Lua hears of the connection in the order of its events, the
/// open first and the close last, and the connection reads only as far ahead as Lua takes texts.
///
/// `onopen` comes once in the component's life, and the connection stays "connected" after it
/// closes: the scripts make a new component to reconnect. Callbacks run with nothing locked and
/// may reconnect, clear the callbacks or destroy the component.
class WebSocketDelegate final : public TextClient {
public:
    static Engine::Ref<WebSocketDelegate> InstanceDelegate(Engine::LuaFunction onopen,
                                                           Engine::LuaFunction onclose,
                                                           Engine::LuaFunction onmesage,
                                                           Engine::LuaFunction onerror);

    /// Throws, leaving the connection as it was, when host and port make no endpoint.
    void BeginConnect(const std::string& ip, int port);
    void SendMsg(std::string data);
    /// Changes nothing: the scripts call it for either client.
    void StopTcp() {}

private:
    void Update() override;
    void OnDestroy() override;

    /// Handles what the connection reported, until a callback changes the component.
    void Drain();
    bool Call(const Engine::LuaFunction& callback);

    std::unique_ptr<Engine::WebSocket> client;
    std::uint64_t generation = 0;
    std::deque<std::string> pkg_cache, send_cache;
    bool isConnected = false;
    bool openevent = false;
};

}  // namespace Corvane
