#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The reliable-datagram protocol that the game's KCP servers speak, without a socket or a clock:
/// its owner feeds it datagrams and the time, and it hands back datagrams to send and whole
/// messages. So a test can run it over a link that drops, repeats and reorders.
///
/// On the wire a datagram holds one or more segments, each a 24-byte little-endian header (conv 4,
/// cmd 1, frg 1, wnd 2, ts 4, sn 4, una 4, len 4) and `len` bytes of data. A message travels as
/// segments whose `frg` counts down to 0. Not thread-safe: one thread at a time.
class Kcp {
public:
    static constexpr std::uint8_t push = 81, ack = 82, windowProbe = 83, windowSize = 84;
    static constexpr std::size_t headerSize = 24;

    struct Settings {
        std::uint32_t conversation = 0;
        bool noDelay = false;
        std::uint32_t interval = 100;  ///< Milliseconds between flushes, 10 to 5000.
        int fastResend = 0;            ///< Skipping acknowledgements that resend; 0 never.
        bool congestionControl = true;
        std::uint32_t sendWindow = 32, receiveWindow = 128;  ///< In segments.
        std::size_t mtu = 1400;
        std::uint32_t minimumRto = 100;  ///< 30 in no-delay mode.
        std::uint32_t deadLink = 20;     ///< Sends of one segment after which the link is dead.
    };

    /// `output` receives each datagram to send; it may not call back into this object.
    Kcp(const Settings& settings, std::function<void(std::string_view)> output);

    /// Queues a message. Throws when it needs more segments than the peer's window can reassemble.
    void Send(std::string_view message);
    /// Takes one datagram from the peer. Returns false, changing nothing more, for one that is not
    /// of this conversation or is malformed from the first bad segment on.
    bool Input(std::string_view datagram);
    /// The next whole message, if one has arrived.
    std::optional<std::string> Receive();

    /// Advances the clock to `now` milliseconds and sends what is due. Call it every `interval`.
    void Update(std::uint32_t now);
    /// Sends acknowledgements and due segments at once.
    void Flush();

    /// The largest message that `Send` takes.
    std::size_t MaxMessage() const { return mss * settings.receiveWindow; }
    /// Messages and segments not yet acknowledged.
    std::size_t Pending() const { return sendQueue.size() + sendBuffer.size(); }
    /// A segment was sent `deadLink` times without an acknowledgement.
    bool IsDead() const { return dead; }

private:
    struct Segment {
        std::uint32_t conv = 0;
        std::uint8_t cmd = 0, frg = 0;
        std::uint16_t wnd = 0;
        std::uint32_t ts = 0, sn = 0, una = 0;
        std::string data;
        std::uint32_t resendAt = 0, rto = 0, fastAck = 0, sends = 0;
    };

    void Emit(const Segment& segment, std::string& datagram);
    void Deliver();
    void OnAck(std::uint32_t rtt);
    void DropAcknowledged(std::uint32_t una);
    void DropSegment(std::uint32_t sn);
    void CountSkips(std::uint32_t sn);
    void Store(Segment segment);
    std::uint16_t FreeWindow() const;
    void GrowWindow(std::uint32_t oldUna);

    Settings settings;
    std::function<void(std::string_view)> output;
    std::size_t mss;
    std::uint32_t sendUna = 0, sendNext = 0, receiveNext = 0;
    std::uint32_t remoteWindow = 128, congestionWindow = 0, threshold = 2, increment = 0;
    std::int32_t srtt = 0, rttVariance = 0, rto = 200;
    std::uint32_t now = 0, flushAt = 0, probeAt = 0, probeWait = 0;
    bool updated = false, askWindow = false, tellWindow = false, dead = false;
    std::deque<Segment> sendQueue, sendBuffer, receiveBuffer, receiveQueue;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> acks;  ///< sn and ts of each to send.
};

}  // namespace Engine
