#include "engine/transport/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <future>

#include "engine/transport/asio_thread.h"
#include "engine/transport/endpoint.h"
#include "engine/transport/inbox.h"
#include "engine/transport/outbox.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Kind = WebSocket::Event::Kind;
using ErrorCode = boost::system::error_code;

constexpr std::uint16_t abnormalClosure = 1006;

struct WebSocket::Impl {
    ~Impl() { thread.Stop(); }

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
        stream.async_handshake(Endpoint::Authority(host, port), path, [this](ErrorCode error) {
            if (error) return Fail(error);
            open = true;
            inbox.Push({Kind::Opened, {}, 0});
            Read();
            Write();
        });
    }

    void Read() {
        stream.async_read(incoming, [this](ErrorCode error, std::size_t) {
            if (error == websocket::error::closed) {
                const websocket::close_reason& reason = stream.reason();
                return End(reason.code, std::string(reason.reason.c_str()));
            }
            if (error) return Fail(error);
            const Kind kind = stream.got_text() ? Kind::Text : Kind::Binary;
            inbox.Push({kind, beast::buffers_to_string(incoming.data()), 0});
            incoming.consume(incoming.size());
            Read();
        });
    }

    void Write() {
        if (!open) return;
        const std::string* message = outbox.Start();
        if (!message) return;
        stream.async_write(asio::buffer(*message), [this](ErrorCode error, std::size_t) {
            outbox.Finish();
            if (error) return Fail(error);
            if (closing && outbox.Empty()) return SendClose();
            Write();
        });
    }

    void SendClose() {
        if (!open || std::exchange(closeSent, true)) return;
        stream.async_close(websocket::close_code::normal, [](ErrorCode) {});
    }

    void Fail(ErrorCode error) {
        if (ended) return;
        inbox.Push({Kind::Error, error.message(), 0});
        End(abnormalClosure, {});
    }

    void End(std::uint16_t code, std::string reason) {
        if (std::exchange(ended, true)) return;
        open = false;
        outbox.Clear();
        beast::get_lowest_layer(stream).close();
        inbox.Push({Kind::Closed, std::move(reason), code});
        SayGoodbye();
    }

    /// Tells the destructor that nothing is left to say to the peer.
    void SayGoodbye() {
        if (!std::exchange(goodbyeSaid, true)) goodbye.set_value();
    }

    Detail::AsioThread thread;
    tcp::resolver resolver{thread.io};
    websocket::stream<beast::tcp_stream> stream{thread.io};
    beast::flat_buffer incoming;
    Outbox outbox;
    std::string host;
    int port = 0;
    bool open = false, closing = false, closeSent = false, ended = false;
    bool started = false, goodbyeSaid = false;
    std::promise<void> goodbye;
    Inbox<Event> inbox;
};

WebSocket::WebSocket() : impl(std::make_unique<Impl>()) {}

// The peer of an open connection is told goodbye, so that it sees a normal close and not a dropped
// connection; one that does not answer in a moment is left.
WebSocket::~WebSocket() {
    std::future<void> said = impl->goodbye.get_future();
    asio::post(impl->thread.io, [impl = impl.get()] {
        impl->closing = true;
        if (!impl->open) return impl->SayGoodbye();
        if (impl->outbox.Empty()) impl->SendClose();
    });
    said.wait_for(farewell);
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
    asio::post(impl->thread.io, [impl = impl.get()] {
        impl->closing = true;
        if (impl->outbox.Empty()) impl->SendClose();
    });
}

bool WebSocket::Next(Event& event) {
    return impl->inbox.Take(event);
}

}  // namespace Engine
