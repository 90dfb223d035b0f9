#pragma once

#include <chrono>
#include <deque>
#include <memory>

#include "engine/base/function.h"
#include "engine/transport/kcp_session.h"

/// One KCP connection of a `KcpManager`, with the callbacks that it was made with.
class KcpConnection final : public Engine::Object {
public:
    /// The settings that the game's KCP servers share.
    static Engine::Kcp::Settings Settings();

    explicit KcpConnection(std::chrono::milliseconds deadLink) : session(Settings(), deadLink) {}

    bool IsRunning() const { return session.IsRunning(); }
    /// Takes what the session has handed over.
    void Collect();

    Engine::KcpSession session;
    Engine::LuaFunction onmesage, onclose, onerror;
    std::deque<std::string> messageList;
    bool isTimeOutException = false;
    bool isException = false;
};

/// The KCP client of the game's scripts: texts as whole KCP messages over UDP to a numeric
/// address. The connection runs on a thread of its own; Lua collects what arrived with
/// `GetMessage`, which calls back with nothing locked, so that a callback may send, close,
/// reconnect or change the callbacks.
class KcpManager final : public Engine::Object {
public:
    void setOnMessageLuaDelegate(Engine::LuaFunction callback) { onmesage = std::move(callback); }
    void setOnCloseLuaDelegate(Engine::LuaFunction callback) { onclose = std::move(callback); }
    void setOnErrorLuaDelegate(Engine::LuaFunction callback) { onerror = std::move(callback); }

    /// Nothing while a connection runs. Throws unless `host` is a numeric IP address.
    void BeginConnect(const std::string& host, int port);
    /// Throws when the text needs more segments than the window holds; dropped while no
    /// connection runs.
    void SendMsg(std::string content);
    /// Delivers the texts that arrived, in order, then a time-out or an error. A callback's error
    /// reaches the caller, and what was not yet delivered waits for the next call.
    void GetMessage();
    void Close();
    Engine::Ref<KcpConnection> GetClient() const { return kcpClient; }

    /// How long a server may be silent. Not for Lua: an hour, as the servers expect.
    std::chrono::milliseconds deadLink = std::chrono::hours(1);

private:
    Engine::Ref<KcpConnection> kcpClient;
    Engine::LuaFunction onmesage, onclose, onerror;
};
