#include "engine/transport/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <optional>

#include "engine/transport/asio_thread.h"
#include "engine/transport/endpoint.h"
#include "engine/transport/inbox.h"
#include "engine/transport/lingering.h"
#include "engine/transport/outbox.h"
#include "engine/transport/read_ahead.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Kind = WebSocket::Event::Kind;
using ErrorCode = boost::system::error_code;

constexpr std::uint16_t abnormalClosure = 1006;

struct WebSocket::Impl final : Detail::Lingering::Connection {
    ~Impl() override { thread.Stop(); }

    bool Over() const override { return over; }

    void Resolve(std::string path) {
        resolver.async_resolve(
            Endpoint::Bare(host), std::to_string(port),
            [this, path](ErrorCode error, tcp::resolver::results_type found) {
                if (error) return Fail(error);
                beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(30));
                beast::get_lowest_layer(stream).async_connect(
                    found, [this, path](ErrorCode error, const tcp::endpoint&) {
                        if (error) return Fail(error);
                        Handshake(path);
                    });
            });
    }

    void Handshake(const std::string& path) {
        beast::get_lowest_layer(stream).expires_never();
        ErrorCode ignored;
        beast::get_lowest_layer(stream).socket().set_option(tcp::no_delay(true), ignored);
        stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        stream.read_message_max(maxMessage);
        stream.binary(true);
        stream.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close) peerClosed = true;
        });
        stream.async_handshake(Endpoint::Authority(host, port), path, [this](ErrorCode error) {
            if (error) return Fail(error);
            open = true;
            inbox.Push({Kind::Opened, {}, 0});
            Read();
            Write();
            Watch();
        });
    }

    // Once closing has begun, the closing handshake reads and drops what is left.
    void Read() {
        stream.async_read(incoming, [this](ErrorCode error, std::size_t) {
            if (error == websocket::error::closed) return EndAsThePeerSaid();
            if (error) return Fail(error.message());
            Event event{stream.got_text() ? Kind::Text : Kind::Binary,
                        beast::buffers_to_string(incoming.data()), 0};
            incoming.consume(incoming.size());
            if (closing) return;
            const bool more = readAhead.Received(Weight(event));
            inbox.Push(std::move(event));
            if (more) Read();
        });
    }

    /// The main thread took a message.
    void Taken(const Event& event) {
        if (!readAhead.Taken(Weight(event))) return;
        asio::post(thread.io, [this] {
            if (readAhead.Resume() && !ended && !closing) Read();
        });
    }

    void Write() {
        if (!open) return;
        const std::string* message = outbox.Start();
        if (!message) return;
        stream.async_write(asio::buffer(*message), [this](ErrorCode error, std::size_t) {
            outbox.Finish();
            if (error) return Fail(error.message());
            if (closing && outbox.Empty()) return SendClose();
            Write();
        });
    }

    /// Tells the peer goodbye once what was queued has gone, or ends at once a connection that is
    /// not open yet.
    void BeginClosing() {
        if (std::exchange(closing, true) || ended) return;
        if (!open) return End(abnormalClosure, {});
        if (outbox.Empty()) SendClose();
    }

    void SendClose() {
        if (!open || std::exchange(closeSent, true)) return;
        stream.async_close(websocket::close_code::normal, [this](ErrorCode error) {
            if (error) return Fail(error.message());
            EndAsThePeerSaid();
        });
    }

    /// The owner has let go: the connection closes by itself, and then it is over.
    void Leave() {
        left = true;
        BeginClosing();
        if (ended) over = true;
    }

    // A closing handshake begins when we close, when the peer's close arrives or when the
    // protocol fails the connection and tells the peer so; the last is known only from the state
    // of the stream, so the stream is looked at now and then.
    void Watch() {
        watch.expires_after(std::chrono::milliseconds(closeWait) / 8);
        watch.async_wait([this](ErrorCode error) {
            if (error || ended) return;
            const auto now = std::chrono::steady_clock::now();
            if (!closingSince && (closing || peerClosed || !stream.is_open())) closingSince = now;
            if (closingSince && now - *closingSince >= closeWait) return GiveUp();
            Watch();
        });
    }

    /// The closing handshake took too long: a peer that said goodbye has closed; any other
    /// closing failed.
    void GiveUp() {
        if (peerClosed) return EndAsThePeerSaid();
        Fail("the closing handshake did not end");
    }

    void EndAsThePeerSaid() {
        const websocket::close_reason& reason = stream.reason();
        End(reason.code, std::string(reason.reason.c_str()));
    }

    void Fail(std::string why) {
        if (ended) return;
        inbox.Push({Kind::Error, std::move(why), 0});
        End(abnormalClosure, {});
    }

    void Fail(ErrorCode error) { Fail(error.message()); }

    void End(std::uint16_t code, std::string reason) {
        if (std::exchange(ended, true)) return;
        open = false;
        outbox.Clear();
        resolver.cancel();
        watch.cancel();
        beast::get_lowest_layer(stream).close();
        inbox.Push({Kind::Closed, std::move(reason), code});
        if (left) over = true;
    }

    /// What a received message counts for against the read-ahead: an empty one costs too.
    static std::size_t Weight(const Event& event) { return event.data.size() + sizeof(Event); }

    Detail::AsioThread thread;
    tcp::resolver resolver{thread.io};
    websocket::stream<beast::tcp_stream> stream{thread.io};
    asio::steady_timer watch{thread.io};
    beast::flat_buffer incoming;
    Outbox outbox;
    Detail::ReadAhead readAhead{WebSocket::readAhead};
    std::string host;
    int port = 0;
    bool open = false, closing = false, closeSent = false, ended = false;
    bool started = false, left = false, peerClosed = false;
    std::optional<std::chrono::steady_clock::time_point> closingSince;
    std::atomic<bool> over = false;  ///< Left by its owner and ended: nothing more to do.
    Inbox<Event> inbox;
};

WebSocket::WebSocket() : impl(std::make_unique<Impl>()) {}

// The peer of an open connection is told goodbye, so that it sees a normal close and not a dropped
// connection. That goes on without us, for at most `closeWait`.
WebSocket::~WebSocket() {
    asio::post(impl->thread.io, [impl = impl.get()] { impl->Leave(); });
    Detail::Lingering::Keep(std::move(impl));
}

void WebSocket::Open(std::string host, int port, std::string path) {
    if (std::exchange(impl->started, true)) return;
    asio::post(impl->thread.io,
               [impl = impl.get(), host = std::move(host), port, path = std::move(path)] {
                   impl->host = host;
                   impl->port = port;
                   impl->Resolve(path);
               });
}

void WebSocket::SendBinary(std::string bytes) {
    asio::post(impl->thread.io, [impl = impl.get(), bytes = std::move(bytes)]() mutable {
        if (!impl->open || impl->closing) return;
        impl->outbox.Push(std::move(bytes));
        impl->Write();
    });
}

void WebSocket::Close() {
    asio::post(impl->thread.io, [impl = impl.get()] { impl->BeginClosing(); });
}

bool WebSocket::Next(Event& event) {
    if (!impl->inbox.Take(event)) return false;
    if (event.kind == Kind::Text || event.kind == Kind::Binary) impl->Taken(event);
    return true;
}

}  // namespace Engine
