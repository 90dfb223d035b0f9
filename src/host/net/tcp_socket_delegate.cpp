/*
 * Runs a text connection from the frame update. Each Update reports a replaced connection, drains
 * the stream's events into cut frames, sends at most one queued text, moves at most one frame into
 * pkg_cache and delivers one text from there. Callbacks may reconnect or destroy the component at
 * any of these points, so Replace raises a generation number, and Notify compares it to tell its
 * caller to stop for this frame.
 */
#include "host/net/tcp_socket_delegate.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/transport/endpoint.h"
#include "host/net/socket_util.h"

namespace Corvane {

using namespace Engine;

namespace {

Ref<TcpConnection> NewConnection() {
    Ref<TcpConnection> connection = Make<TcpConnection>();
    connection->stream = std::make_unique<TcpStream>(
        TcpStream::Options{.sendBuffer = 1024,
                           .receiveBuffer = 262144,
                           .writeTimeout = std::chrono::milliseconds(3000),
                           .readAhead = 262144});
    return connection;
}

}  // namespace

Ref<TcpSocketDelegate> TcpSocketDelegate::InstanceDelegate(LuaFunction onopen, LuaFunction onclose,
                                                           LuaFunction onmesage,
                                                           LuaFunction onerror) {
    return Instance<TcpSocketDelegate>("TcpSocketDelegate", std::move(onopen), std::move(onclose),
                                       std::move(onmesage), std::move(onerror));
}

void TcpSocketDelegate::BeginConnect(const std::string& ip, int port) {
    Ref<TcpConnection> connection = NewConnection();
    // Connect comes before Replace, so if it throws, the old connection is left as it was.
    connection->stream->Connect(ip, port);
    Replace(std::move(connection));
}

void TcpSocketDelegate::BeginConnectIPAddress(const std::string& ip, int port) {
    if (Endpoint::IsNumeric(ip)) return BeginConnect(ip, port);
    Replace(NewConnection());
    throw Error("'{}' is no IP address", ip);
}

void TcpSocketDelegate::Replace(Ref<TcpConnection> connection) {
    if (client) {
        client->stream.reset();
        // The stream is shut at once, but onclose waits for the next Update and gets the old
        // connection as its argument. A second replacement before then finds isConnected false and
        // does not overwrite this one.
        if (isConnected) lost = client;
    }
    isConnected = false;
    client = std::move(connection);
    ++generation;
}

void TcpSocketDelegate::SendMsg(std::string data) {
    send_cache.push_back(std::move(data));
}

void TcpSocketDelegate::Update() {
    if (!client) return;
    // The exchange empties lost before the callback runs, so the close is reported once, even when
    // onclose reconnects.
    if (lost && !Notify(onclose, Value(std::exchange(lost, nullptr).Get()))) return;
    const Ref<TcpConnection> connection = client;
    if (!Drain(*connection)) return;

    if (isConnected) {
        // Counts frames in a row without a connection. At 300 it calls onclose without an argument
        // and starts again, so a script that does nothing is called every 300 frames.
        dis_frame = 0;
    } else if (++dis_frame >= framesBeforeClose) {
        dis_frame = 0;
        if (!Notify(onclose, Value())) return;
    }

    // Texts queued while the connection is down stay here and go out over whichever connection
    // comes up next.
    if (isConnected && !send_cache.empty()) {
        std::string text = std::move(send_cache.front());
        send_cache.pop_front();
        // The length counts bytes, not characters, and leaves itself out: "hello" is sent as 00 00
        // 00 05 and its five bytes.
        connection->stream->Send(SocketUtil::ToBytes(static_cast<std::int32_t>(text.size())) +
                                 text);
        Log::Info("write:" + text);
    }

    const auto now = std::chrono::steady_clock::now();
    // With frames of 20 ms, a waiting text is taken every third frame, 60 ms apart, as 40 ms is
    // still too early.
    if (!stopRecv && !connection->frames.empty() && now - lastTaken >= receivePacing) {
        pkg_cache.push_back(std::move(connection->frames.front()));
        connection->frames.pop_front();
        lastTaken = now;
    }
    // Comes last because onmesage may replace the connection or destroy the component. Texts
    // already in pkg_cache are still delivered after StopTcp.
    DeliverOne(pkg_cache);
}

// Nothing more is taken from the stream while a cut text waits for its turn, so a server that
// sends faster than the texts are taken is held back by TCP rather than by our memory. Once
// receiving has stopped, what arrives is dropped.
bool TcpSocketDelegate::Drain(TcpConnection& connection) {
    using Kind = TcpStream::Event::Kind;
    TcpStream::Event event;
    if (stopRecv) connection.frames.clear();
    // Only what had arrived when the frame began, so that a stopped client that drops a flood
    // still ends its frame.
    for (std::size_t due = connection.stream ? connection.stream->Pending() : 0;
         due > 0 && connection.stream && (stopRecv || connection.frames.empty()) &&
         connection.stream->Next(event);
         --due) {
        switch (event.kind) {
            case Kind::Connected:
                connection.connected = true;
                // Set before onopen runs, so a reconnect from inside it finds the connection up
                // and records it as lost.
                isConnected = true;
                if (!Notify(onopen, Value(&connection))) return false;
                break;
            case Kind::Received:
                if (connection.connected && !stopRecv) Cut(connection, event.bytes);
                break;
            // Every other kind ends the connection. onclose is called here only if it had been up;
            // a connect that failed is left to the frame count in Update.
            default:
                connection.connected = false;
                connection.reader.Clear();
                if (std::exchange(isConnected, false) && !Notify(onclose, Value(&connection))) {
                    return false;
                }
                break;
        }
    }
    return true;
}

void TcpSocketDelegate::Cut(TcpConnection& connection, std::string_view bytes) {
    connection.reader.Append(bytes);
    try {
        while (auto frame = connection.reader.Next())
            connection.frames.push_back(std::move(*frame));
    } catch (const Error& error) {
        Log::Info("e:{}", error.what());
        connection.reader.Clear();
        // Bytes that still arrive are now ignored. isConnected stays set, which lets an ending
        // event in Drain still call onclose. Frames cut before the bad one stay queued.
        connection.connected = false;
        connection.stream->Close();
    }
}

bool TcpSocketDelegate::Notify(const LuaFunction& callback, const Value& argument) {
    const std::uint64_t before = generation;
    // A copy, because the callback may clear or replace the handlers while it runs.
    const LuaFunction callee = callback;
    try {
        if (!callee) {
        } else if (argument.IsNil()) {
            callee.Call();
        } else {
            callee.Call(argument);
        }
    } catch (const std::exception&) {
        // The scripts rely on a failing state callback being ignored.
    }
    return !Changed(before);
}

bool TcpSocketDelegate::Changed(std::uint64_t before) const {
    return IsDying() || generation != before;
}

void TcpSocketDelegate::OnDestroy() {
    if (client) client->stream.reset();
    client = lost = nullptr;
}

}  // namespace Corvane
