/*
 * Runs the KCP protocol over one UDP socket on a worker thread. `Start` posts `Open` there, which
 * sets two loops going: `Receive` feeds the server's datagrams to the protocol and queues whole
 * messages, while `Tick` drives its clock and looks for a dead link. The caller's side posts its
 * sends to that thread and takes events from the inbox. Both sides share the `running` flag: `End`
 * clears it once and queues the reason, whereas `Stop` clears it without an event.
 */
#include "engine/transport/kcp_session.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>

#include "engine/base/error.h"
#include "engine/transport/asio_thread.h"
#include "engine/transport/endpoint.h"
#include "engine/transport/inbox.h"

namespace Engine {

namespace asio = boost::asio;
using udp = asio::ip::udp;
using Kind = KcpSession::Event::Kind;
using Clock = std::chrono::steady_clock;

struct KcpSession::Impl {
    Impl(const Kcp::Settings& settings, std::chrono::milliseconds deadLink)
        : deadLink(deadLink),
          kcp(settings, [this](std::string_view datagram) { Output(datagram); }) {}
    ~Impl() { thread.Stop(); }

    void Open(udp::endpoint to) {
        server = to;
        boost::system::error_code error;
        socket.open(server.protocol(), error);
        // Connecting a UDP socket sends nothing; it fixes the peer, so that `Output` needs no
        // address and a refusal comes back as an error.
        if (!error) socket.connect(server, error);
        if (error) return End(Kind::Failed, error.message());
        Receive();
        Tick();
    }

    void Output(std::string_view datagram) {
        boost::system::error_code error;
        socket.send(asio::buffer(datagram.data(), datagram.size()), 0, error);
        // A refusal that the last datagram drew may surface here rather than in the receive.
        if (error) End(Kind::Failed, error.message());
    }

    void Receive() {
        socket.async_receive_from(asio::buffer(buffer), sender,
                                  [this](boost::system::error_code error, std::size_t size) {
                                      // `End` closes the socket, which aborts the pending receive;
                                      // that is no failure, and nothing is left to receive.
                                      if (error != asio::error::operation_aborted) {
                                          OnDatagram(error, size);
                                      }
                                  });
    }

    // Every error of the socket ends the session, a refusal too: nothing listens at the port.
    void OnDatagram(boost::system::error_code error, std::size_t size) {
        if (error) return End(Kind::Failed, error.message());
        if (sender == server) {
            heard = Now();
            wasHeard = true;
            kcp.Input(std::string_view(buffer.data(), size));
            while (auto message = kcp.Receive()) inbox.Push({Kind::Message, std::move(*message)});
        }
        if (running) Receive();
    }

    void Tick() {
        const std::uint32_t now = Now();
        kcp.Update(now);
        // `Update` may send through `Output`, and a failed send ends the session; going on would
        // arm the timer that `End` has just cancelled.
        if (!running) return;
        if (kcp.IsDead()) return End(Kind::Failed, "the server acknowledges nothing");
        // Unsigned subtraction survives the wrap of `Now`: heard at 4294967290 and now 10 gives 16
        // ms of silence.
        if (wasHeard && now - heard >= deadLink.count()) return End(Kind::Timeout, {});
        timer.expires_after(std::chrono::milliseconds(10));
        timer.async_wait([this](boost::system::error_code error) {
            if (!error) Tick();
        });
    }

    void End(Kind kind, std::string why) {
        // Only the first cause is reported, and none after `Stop`, which has cleared the flag
        // already.
        if (!running.exchange(false)) return;
        boost::system::error_code ignored;
        timer.cancel();
        socket.close(ignored);
        inbox.Push({kind, std::move(why)});
    }

    std::uint32_t Now() const {
        // 32 bits of milliseconds wrap after about 49.7 days, so compare times by their difference
        // only.
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }

    const std::chrono::milliseconds deadLink;
    const Clock::time_point start = Clock::now();
    Kcp kcp;
    Detail::AsioThread thread;
    udp::socket socket{thread.io};
    asio::steady_timer timer{thread.io};
    udp::endpoint server, sender;
    std::array<char, 65536> buffer;
    std::uint32_t heard = 0;
    bool wasHeard = false, started = false;
    std::atomic<bool> running = false;
    Inbox<Event> inbox;
};

KcpSession::KcpSession(const Kcp::Settings& settings, std::chrono::milliseconds deadLink)
    : impl(std::make_unique<Impl>(settings, deadLink)) {}

KcpSession::~KcpSession() = default;

void KcpSession::Start(const std::string& address, int port) {
    boost::system::error_code error;
    const asio::ip::address ip = asio::ip::make_address(Endpoint::Bare(address), error);
    if (error) throw Error("'{}' is no numeric IP address", address);
    if (port < 0 || port > 65535) throw Error("{} is no port", port);
    // Set after the checks, so that a bad address or port leaves the session free to be started
    // again.
    if (std::exchange(impl->started, true)) return;
    // Set before `Open` is posted, so that a `Send` right after `Start` is not dropped; its
    // handler queues behind `Open`.
    impl->running = true;
    const udp::endpoint server(ip, static_cast<unsigned short>(port));
    asio::post(impl->thread.io, [impl = impl.get(), server] { impl->Open(server); });
}

void KcpSession::Send(std::string message) {
    if (message.size() > MaxMessage()) {
        throw Error("a text of {} bytes is longer than the {} bytes of the KCP window",
                    message.size(), MaxMessage());
    }
    if (!impl->running) return;
    asio::post(impl->thread.io, [impl = impl.get(), message = std::move(message)] {
        if (impl->running) impl->kcp.Send(message);
    });
}

void KcpSession::Stop() {
    // Cleared first, so that a handler still running finds the session over and `End` queues no
    // event.
    impl->running = false;
    impl->thread.Stop();
    // The worker has ended, so nothing else touches the socket: it closes now, not when the
    // session is freed, which a script's garbage may put off for long.
    boost::system::error_code ignored;
    impl->timer.cancel();
    impl->socket.close(ignored);
}

bool KcpSession::IsRunning() const {
    return impl->running;
}

bool KcpSession::Next(Event& event) {
    return impl->inbox.Take(event);
}

std::size_t KcpSession::MaxMessage() const {
    return impl->kcp.MaxMessage();
}

}  // namespace Engine
