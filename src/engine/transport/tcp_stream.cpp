/*
 * Runs one TCP connection on a worker thread as a chain of asynchronous steps: `Resolve`,
 * `Connect`, then a read loop and a write loop that start their next step from the handler of the
 * last. Calls from the owner are posted to that thread, so the socket and the outbox need no lock.
 * Events come back through the inbox, and `Next` reports received bytes as taken, which lets a
 * held read loop go on. A failed step of the chain runs into `End`, which closes the socket and
 * acts once.
 */
#include "engine/transport/tcp_stream.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <atomic>

#include "engine/transport/asio_thread.h"
#include "engine/transport/endpoint.h"
#include "engine/transport/inbox.h"
#include "engine/transport/outbox.h"
#include "engine/transport/read_ahead.h"

namespace Engine {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Kind = TcpStream::Event::Kind;

struct TcpStream::Impl {
    explicit Impl(Options options) : options(options), readAhead(options.readAhead) {}
    // Handlers hold a bare `this`, so the thread stops before any member is destroyed.
    ~Impl() { thread.Stop(); }

    void Resolve(std::string host, int port) {
        resolver.async_resolve(
            Endpoint::Bare(host), std::to_string(port),
            [this](boost::system::error_code error, tcp::resolver::results_type found) {
                if (error || found.empty()) {
                    End(Kind::Unresolved, error ? error.message() : "no address");
                } else {
                    Connect(found);
                }
            });
    }

    void Connect(const tcp::resolver::results_type& found) {
        asio::async_connect(
            socket, found, [this](boost::system::error_code error, const tcp::endpoint&) {
                if (error) return End(Kind::Failed, error.message());
                boost::system::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                if (options.sendBuffer > 0) {
                    socket.set_option(asio::socket_base::send_buffer_size(options.sendBuffer),
                                      ignored);
                }
                if (options.receiveBuffer > 0) {
                    socket.set_option(asio::socket_base::receive_buffer_size(options.receiveBuffer),
                                      ignored);
                }
                connected = true;
                inbox.Push({Kind::Connected, {}});
                Read();
                Write();
            });
    }

    void Read() {
        socket.async_read_some(
            asio::buffer(buffer), [this](boost::system::error_code error, std::size_t size) {
                // Counted before the event is queued: were the bytes taken first, the count of
                // waiting bytes would wrap below zero. With a bound of 100000, a second read of
                // 65536 makes 131072 and holds reading; taking one of them leaves 65536, under the
                // bound, and `Taken` resumes it.
                const bool more = readAhead.Received(size);
                if (size > 0) inbox.Push({Kind::Received, std::string(buffer.data(), size)});
                if (error == asio::error::eof) return End(Kind::Ended, error.message());
                if (error) return End(Kind::Closed, error.message());
                if (more) Read();
            });
    }

    /// The main thread took `size` received bytes.
    void Taken(std::size_t size) {
        if (!readAhead.Taken(size)) return;
        asio::post(thread.io, [this] {
            // The connection may have ended while reading was held. `Resume` clears the mark, so
            // that no two reads run at once.
            if (readAhead.Resume() && !ended) Read();
        });
    }

    void Write() {
        if (!connected) return;
        const std::string* message = outbox.Start();
        if (!message) return;
        if (options.writeTimeout.count() > 0) {
            stall.expires_after(options.writeTimeout);
            // A timer that has fired already cannot be cancelled, so its handler may run without
            // an error after its write is over. The number tells: a handler from write 4 does
            // nothing while write 5 is under way.
            stall.async_wait([this, write = ++writes](boost::system::error_code error) {
                if (!error && outbox.Writing() && write == writes) {
                    End(Kind::WriteFailed, "a write stalled");
                }
            });
        }
        // The buffer points into the outbox, where the message stays put until `Finish`, even if
        // `End` clears the rest meanwhile.
        asio::async_write(socket, asio::buffer(*message),
                          [this](boost::system::error_code error, std::size_t) {
                              outbox.Finish();
                              stall.cancel();
                              if (error) return End(Kind::WriteFailed, error.message());
                              Write();
                          });
    }

    void End(Kind kind, std::string why) {
        // Closing the socket makes pending reads and writes report errors, which call `End` again;
        // the first reason stands.
        if (ended) return;
        ended = true;
        connected = false;
        outbox.Clear();
        stall.cancel();
        boost::system::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        inbox.Push({kind, std::move(why)});
    }

    const Options options;
    Detail::AsioThread thread;
    tcp::resolver resolver{thread.io};
    tcp::socket socket{thread.io};
    asio::steady_timer stall{thread.io};
    std::array<char, 65536> buffer;
    Outbox outbox;
    bool ended = false, started = false;
    std::uint64_t writes = 0;  ///< Tells a stall of the current write from one of an earlier.
    std::atomic<bool> connected = false;
    Detail::ReadAhead readAhead;
    Inbox<Event> inbox;
};

TcpStream::TcpStream(Options options) : impl(std::make_unique<Impl>(options)) {}

TcpStream::TcpStream() : TcpStream(Options{}) {}

TcpStream::~TcpStream() = default;

void TcpStream::Connect(std::string host, int port) {
    if (std::exchange(impl->started, true)) return;
    asio::post(impl->thread.io,
               [impl = impl.get(), host = std::move(host), port] { impl->Resolve(host, port); });
}

void TcpStream::Send(std::string bytes) {
    asio::post(impl->thread.io, [impl = impl.get(), bytes = std::move(bytes)]() mutable {
        // Checked when the handler runs, not when `Send` is called: bytes whose turn comes before
        // the connect completes are dropped.
        if (!impl->connected) return;
        impl->outbox.Push(std::move(bytes));
        impl->Write();
    });
}

void TcpStream::Close() {
    asio::post(impl->thread.io, [impl = impl.get()] {
        // Does not wait for the outbox: `End` drops what is queued.
        if (impl->connected) impl->End(Kind::Closed, "closed");
    });
}

bool TcpStream::Next(Event& event) {
    if (!impl->inbox.Take(event)) return false;
    if (event.kind == Kind::Received) impl->Taken(event.bytes.size());
    return true;
}

std::size_t TcpStream::Pending() const {
    return impl->inbox.Size();
}

bool TcpStream::IsConnected() const {
    return impl->connected;
}

}  // namespace Engine
