/*
 * Keeps one KCP connection for the scripts and hands its results to Lua on request. BeginConnect
 * copies the callbacks into a new KcpConnection and starts its session; GetMessage then moves the
 * session's events into the connection's list and flags, and calls back from there. Nothing
 * reaches Lua unless the script keeps calling GetMessage.
 */
#include "host/net/kcp_manager.h"

#include "engine/base/log.h"

using namespace Engine;

Kcp::Settings KcpConnection::Settings() {
    Kcp::Settings settings;
    settings.conversation = 0;
    settings.noDelay = true;
    settings.interval = 10;
    settings.fastResend = 2;
    settings.congestionControl = false;
    settings.sendWindow = settings.receiveWindow = 64;
    settings.mtu = 512;
    settings.minimumRto = 30;
    // The servers never give up on a segment; only their silence ends a connection.
    settings.deadLink = UINT32_MAX;
    return settings;
}

void KcpConnection::Collect() {
    using Kind = KcpSession::Event::Kind;
    KcpSession::Event event;
    while (session.Next(event)) {
        switch (event.kind) {
            case Kind::Message: messageList.push_back(std::move(event.text)); break;
            case Kind::Timeout:
                Log::Info("+++++ Timeout");
                isTimeOutException = true;
                break;
            case Kind::Failed:
                Log::Info("+++++ Exception {}", event.text);
                isException = true;
                break;
        }
    }
}

void KcpManager::BeginConnect(const std::string& host, int port) {
    if (kcpClient && kcpClient->IsRunning()) return;
    const Ref<KcpConnection> connection = Make<KcpConnection>(deadLink);
    // The connection keeps copies, so a callback set later takes effect with the next
    // BeginConnect.
    connection->onmesage = onmesage;
    connection->onclose = onclose;
    connection->onerror = onerror;
    connection->session.Start(host, port);
    // Assigned after Start, so when Start throws, the previous connection stays in place.
    kcpClient = connection;
}

void KcpManager::SendMsg(std::string content) {
    if (kcpClient && kcpClient->IsRunning()) kcpClient->session.Send(std::move(content));
}

void KcpManager::GetMessage() {
    // This reference keeps the connection alive while a callback replaces kcpClient. The
    // comparisons with kcpClient then end the delivery, so nothing more of the old connection is
    // reported.
    const Ref<KcpConnection> connection = kcpClient;
    if (!connection) return;
    connection->Collect();
    while (!connection->messageList.empty() && connection == kcpClient) {
        const std::string text = std::move(connection->messageList.front());
        connection->messageList.pop_front();
        if (const LuaFunction callback = connection->onmesage) callback.Call(text);
    }
    if (connection != kcpClient) return;
    // The flag is cleared before the call, so a callback that throws does not get the same
    // time-out again.
    if (std::exchange(connection->isTimeOutException, false)) {
        if (const LuaFunction callback = connection->onclose) callback.Call();
    }
    if (connection != kcpClient) return;
    if (std::exchange(connection->isException, false)) {
        if (const LuaFunction callback = connection->onerror) callback.Call();
    }
}

void KcpManager::Close() {
    if (!kcpClient) return;
    kcpClient->session.Stop();
    Log::Info("++++++ client.IsRunning() = {}", kcpClient->IsRunning() ? "True" : "False");
}
