/*
 * Turns one TCP byte stream into events (code, buffer) for the sink. Poll takes the stream's
 * events: received bytes go through Cut, which splits them into messages, and a failure or an end
 * goes through Disconnect, which closes first and then reports. SendMessage goes the other way and
 * puts the length in front of the payload. Close resets the stream and the frame reader together,
 * so the two always belong to the same connection.
 */
#include "host/net/socket_client.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

using namespace Engine;
using Corvane::ByteBuffer;

namespace {

// The buffer holds the event's own code as its content, while the buffer of a Connect event is
// empty.
Ref<ByteBuffer> WriterOf(int code) {
    const Ref<ByteBuffer> buffer = Make<ByteBuffer>();
    buffer->WriteShort(code);
    return buffer;
}

}  // namespace

void SocketClient::SendConnect(const std::string& host, int port) {
    Close();
    // A write that the server has not taken within a second breaks the connection.
    client = std::make_unique<TcpStream>(TcpStream::Options{
        .writeTimeout = std::chrono::milliseconds(1000), .readAhead = readAhead});
    client->Connect(host, port);
}

void SocketClient::SendMessage(ByteBuffer& buffer) {
    const std::string bytes = buffer.ToBytes().data;
    if (bytes.size() > 65535) {
        throw Error("a message of {} bytes does not fit a frame of at most 65535", bytes.size());
    }
    if (client && client->IsConnected()) {
        std::string frame;
        frame.reserve(2 + bytes.size());
        // Low byte first: a payload of 300 bytes, 0x012C, starts with 2C 01.
        frame.push_back(static_cast<char>(bytes.size() & 0xFF));
        frame.push_back(static_cast<char>(bytes.size() >> 8));
        client->Send(frame + bytes);
    } else {
        Log::Error("client.connected----->>false");
    }
    // Also closed when there was no connection and the message was dropped; only the size error
    // above leaves it open.
    buffer.Close();
}

// Only what had arrived when the frame began: a server that sends faster than it is cut into
// events could otherwise keep the frame from ending.
void SocketClient::Poll() {
    using Kind = TcpStream::Event::Kind;
    TcpStream::Event event;
    // The count is taken once, and client is tested again on each turn because Cut, Disconnect and
    // Close can reset it in the loop.
    for (std::size_t due = client ? client->Pending() : 0; due > 0 && client && client->Next(event);
         --due) {
        switch (event.kind) {
            case Kind::Connected: sink(Corvane::Protocal::Connect, Make<ByteBuffer>()); break;
            case Kind::Received: Cut(event.bytes); break;
            case Kind::Unresolved:
                // A name without an address is no connection: nothing to report as ended.
                Log::Error("host invalid");
                Close();
                break;
            case Kind::Failed: Disconnect(DisType::Exception, event.bytes); break;
            case Kind::Ended: Disconnect(DisType::Disconnect, "bytesRead < 1"); break;
            case Kind::WriteFailed:
                Log::Error("OnWrite--->>>" + event.bytes);
                Disconnect(DisType::Exception, event.bytes);
                break;
            case Kind::Closed: Disconnect(DisType::Exception, event.bytes); break;
        }
    }
}

void SocketClient::Cut(std::string_view bytes) {
    memStream.Append(bytes);
    try {
        while (auto payload = memStream.Next()) {
            // The error is caught below, so a payload too short for a code ends the connection
            // just as a frame that the reader rejects does.
            if (payload->size() < 2)
                throw Error("a message of {} bytes has no code", payload->size());
            const Ref<ByteBuffer> buffer = Make<ByteBuffer>(std::move(*payload));
            const int code = buffer->ReadShort();
            sink(code, buffer);
        }
    } catch (const Error& error) {
        Disconnect(DisType::Exception, error.what());
    }
}

void SocketClient::Disconnect(DisType reason, const std::string& message) {
    // The message stays valid after this, since it does not live in the stream: it comes from
    // Poll's local event, a literal or the caught error.
    Close();
    const int code =
        reason == DisType::Exception ? Corvane::Protocal::Exception : Corvane::Protocal::Disconnect;
    sink(code, WriterOf(code));
    Log::Error("Connection was closed by the server:>{} Distype:>{}", message,
               reason == DisType::Exception ? "Exception" : "Disconnect");
}

void SocketClient::Close() {
    client.reset();
    // Without this, half a frame of the old connection would be joined to the first bytes of the
    // next.
    memStream.Clear();
}
