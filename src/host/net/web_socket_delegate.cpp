#include "host/net/web_socket_delegate.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/transport/endpoint.h"
#include "host/luautil/util.h"

namespace Corvane {

using namespace Engine;

Ref<WebSocketDelegate> WebSocketDelegate::InstanceDelegate(LuaFunction onopen, LuaFunction onclose,
                                                           LuaFunction onmesage,
                                                           LuaFunction onerror) {
    return Instance<WebSocketDelegate>("WebSocketDelegate", std::move(onopen), std::move(onclose),
                                       std::move(onmesage), std::move(onerror));
}

void WebSocketDelegate::BeginConnect(const std::string& ip, int port) {
    if (!Endpoint::IsHost(ip) || port <= 0 || port > 65535) {
        throw Error("ws://{}/channel is no endpoint", Endpoint::Authority(ip, port));
    }
    auto connection = std::make_unique<WebSocket>();
    connection->Open(ip, port, "/channel");
    client = std::move(connection);
    ++generation;
}

void WebSocketDelegate::SendMsg(std::string data) {
    Log::Info("SendMsg:" + data);
    send_cache.push_back(std::move(data));
}

// The connection's events are handled after the frame's step, as if they came between frames:
// `onopen` and each text reach Lua on the frame after their event.
void WebSocketDelegate::Update() {
    const std::uint64_t before = generation;
    DeliverOne(pkg_cache);
    if (IsDying()) return;
    if (isConnected && generation == before) {
        if (!std::exchange(openevent, true) && !Call(onopen)) return;
        if (!send_cache.empty() && client) {
            client->SendBinary(std::move(send_cache.front()));
            send_cache.pop_front();
        }
    }
    Drain();
}

// Lua hears of the connection in the order of its events: nothing is taken from it while `onopen`
// or a text waits for its frame, so what comes after them, the close too, waits behind them, and
// the connection reads no further than it has been taken.
void WebSocketDelegate::Drain() {
    using Kind = WebSocket::Event::Kind;
    WebSocket::Event event;
    while (client && pkg_cache.empty() && !(isConnected && !openevent) && client->Next(event)) {
        switch (event.kind) {
            case Kind::Opened:
                Log::Info("WS connected!");
                isConnected = true;
                break;
            case Kind::Text: pkg_cache.push_back(std::move(event.data)); break;
            case Kind::Binary:
                try {
                    std::string text = Util::DoDecompress(Bytes{std::move(event.data)});
                    Log::Info("onbinarystr:" + text);
                    pkg_cache.push_back(std::move(text));
                } catch (const std::exception& error) {
                    Log::Info("e:{}", error.what());
                }
                break;
            case Kind::Error:
                Log::Info("WS error: " + event.data);
                if (!Call(onerror)) return;
                break;
            case Kind::Closed:
                Log::Info("WS closed with code: {}", event.code);
                if (!Call(onclose)) return;
                break;
        }
    }
}

bool WebSocketDelegate::Call(const LuaFunction& callback) {
    const std::uint64_t before = generation;
    const LuaFunction callee = callback;
    if (callee) callee.Call();
    return !IsDying() && generation == before;
}

// The connection tells the server goodbye on its own.
void WebSocketDelegate::OnDestroy() {
    client.reset();
}

}  // namespace Corvane
