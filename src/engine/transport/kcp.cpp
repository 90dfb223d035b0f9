/*
 * Turns messages into numbered segments and back, over a link that may lose, repeat or reorder
 * datagrams. `Send` only queues; `Update` calls `Flush` when it is time, which moves segments into
 * `sendBuffer` as the window allows and sends or resends them. `Input` removes what the peer
 * acknowledges and sorts incoming data into `receiveBuffer`, from which `Deliver` passes the
 * unbroken run to `receiveQueue` for `Receive`. Round trip times, skipped segments and window
 * sizes learned in `Input` steer the next `Flush`.
 */
#include "engine/transport/kcp.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine {
namespace {

constexpr std::uint32_t maxRto = 60000;
// Waits between window probes, in milliseconds: 7000, then half as much again each time (10500,
// 15750) up to the limit.
constexpr std::uint32_t probeFirst = 7000, probeLimit = 120000;
// A segment sent more often than this is no longer resent early and waits for its timeout.
constexpr std::uint32_t fastResendLimit = 5;

/// Sequence numbers and times wrap around: compare them by their signed distance.
std::int32_t Diff(std::uint32_t later, std::uint32_t earlier) {
    // The unsigned difference wraps, so 5 against 0xFFFFFFFE gives 7: still later. This holds
    // while the two are less than 2^31 apart.
    return static_cast<std::int32_t>(later - earlier);
}

template <class T>
void Put(std::string& out, T value) {
    // Lowest byte first whatever the machine's own order: 0x0102 is written as 02 01.
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        out.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
    }
}

template <class T>
T Get(std::string_view in, std::size_t at) {
    T value = 0;
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        value |= static_cast<T>(static_cast<std::uint8_t>(in[at + index])) << (8 * index);
    }
    return value;
}

}  // namespace

Kcp::Kcp(const Settings& given, std::function<void(std::string_view)> output)
    : settings(given), output(std::move(output)) {
    if (settings.mtu < 50 || settings.receiveWindow == 0 || settings.sendWindow == 0) {
        throw Error("unusable KCP settings");
    }
    settings.interval = std::clamp<std::uint32_t>(settings.interval, 10, 5000);
    // The most data in one segment, so that header and data fill one datagram: 1400 - 24 = 1376.
    // The check above keeps this well over zero.
    mss = settings.mtu - headerSize;
    rto = 200;
    flushAt = settings.interval;
}

void Kcp::Send(std::string_view message) {
    // An empty message still takes one segment, so that the peer receives it. With 1376 bytes a
    // segment, 2753 bytes need three, with `frg` 2, 1 and 0.
    const std::size_t count = message.empty() ? 1 : (message.size() + mss - 1) / mss;
    if (count > settings.receiveWindow || count > 255) {
        throw Error("a message of {} bytes does not fit the window of {} segments ({} bytes)",
                    message.size(), settings.receiveWindow, MaxMessage());
    }
    for (std::size_t index = 0; index < count; ++index) {
        Segment segment;
        segment.data = message.substr(index * mss, mss);
        segment.frg = static_cast<std::uint8_t>(count - index - 1);
        sendQueue.push_back(std::move(segment));
    }
}

bool Kcp::Input(std::string_view datagram) {
    if (datagram.size() < headerSize) return false;
    // Kept to see at the end whether this datagram moved the oldest unacknowledged number, which
    // lets the congestion window grow.
    const std::uint32_t oldUna = sendUna;
    bool sawAck = false;
    std::uint32_t latestAck = 0;
    std::size_t at = 0;
    for (; datagram.size() - at >= headerSize;
         at += headerSize + Get<std::uint32_t>(datagram, at + 20)) {
        Segment segment;
        segment.conv = Get<std::uint32_t>(datagram, at);
        segment.cmd = Get<std::uint8_t>(datagram, at + 4);
        segment.frg = Get<std::uint8_t>(datagram, at + 5);
        segment.wnd = Get<std::uint16_t>(datagram, at + 6);
        segment.ts = Get<std::uint32_t>(datagram, at + 8);
        segment.sn = Get<std::uint32_t>(datagram, at + 12);
        segment.una = Get<std::uint32_t>(datagram, at + 16);
        const std::uint32_t length = Get<std::uint32_t>(datagram, at + 20);
        if (segment.conv != settings.conversation) return false;
        // The loop condition ensures a whole header is left, so the subtraction cannot wrap,
        // whereas adding a huge `length` to `at` might.
        if (length > datagram.size() - at - headerSize) return false;
        if (segment.cmd < push || segment.cmd > windowSize) return false;

        remoteWindow = segment.wnd;
        // Each segment, whatever its kind, carries `una`: the peer has everything before that
        // number.
        DropAcknowledged(segment.una);
        switch (segment.cmd) {
            case ack:
                // The peer echoes our own time stamp, so the difference is the round trip. A stamp
                // from the future gives no sample.
                if (Diff(now, segment.ts) >= 0)
                    OnAck(static_cast<std::uint32_t>(Diff(now, segment.ts)));
                DropSegment(segment.sn);
                if (!sawAck || Diff(segment.sn, latestAck) > 0) latestAck = segment.sn;
                sawAck = true;
                break;
            case push:
                // Data past the window is dropped without an acknowledgement, so the peer sends it
                // again. With `receiveNext` 10 and a window of 128, 137 is taken and 138 is not.
                // An old number such as 9 is acknowledged again, as the first acknowledgement may
                // have been lost, but not stored.
                if (Diff(segment.sn, receiveNext + settings.receiveWindow) < 0) {
                    acks.emplace_back(segment.sn, segment.ts);
                    if (Diff(segment.sn, receiveNext) >= 0) {
                        segment.data = datagram.substr(at + headerSize, length);
                        Store(std::move(segment));
                    }
                }
                break;
            case windowProbe: tellWindow = true; break;
            default: break;
        }
    }
    // Once for the whole datagram and with its newest number, so several acknowledgements
    // travelling together count as one skip.
    if (sawAck) CountSkips(latestAck);
    GrowWindow(oldUna);
    return true;
}

std::optional<std::string> Kcp::Receive() {
    if (receiveQueue.empty()) return std::nullopt;
    // The first segment's `frg` says how many follow it; until they are all queued there is no
    // message.
    const std::size_t needed = std::size_t(receiveQueue.front().frg) + 1;
    if (receiveQueue.size() < needed) return std::nullopt;
    const bool wasFull = receiveQueue.size() >= settings.receiveWindow;
    std::string message;
    for (std::size_t index = 0; index < needed; ++index) {
        message += receiveQueue.front().data;
        receiveQueue.pop_front();
    }
    // The room just freed may let in segments that waited in `receiveBuffer`.
    Deliver();
    // The peer stopped sending when our window closed: tell it that the window is open again.
    if (wasFull && receiveQueue.size() < settings.receiveWindow) tellWindow = true;
    return message;
}

void Kcp::Update(std::uint32_t time) {
    now = time;
    if (!updated) {
        updated = true;
        flushAt = now;
    }
    std::int32_t slap = Diff(now, flushAt);
    // The clock jumped by ten seconds or more either way: start the schedule afresh instead of
    // catching up or waiting it out.
    if (slap >= 10000 || slap < -10000) {
        flushAt = now;
        slap = 0;
    }
    if (slap >= 0) {
        flushAt += settings.interval;
        // Flushes keep to a steady beat unless one was missed. With an interval of 100 and a flush
        // due at 1000, a call at 1030 sets the next to 1100, a call at 1250 sets it to 1350.
        if (Diff(now, flushAt) >= 0) flushAt = now + settings.interval;
        Flush();
    }
}

void Kcp::Flush() {
    // Without a first `Update` there is no time to stamp segments with.
    if (!updated) return;
    std::string datagram;
    Segment control;
    control.conv = settings.conversation;
    control.wnd = FreeWindow();
    control.una = receiveNext;

    control.cmd = ack;
    for (const auto& [sn, ts] : acks) {
        control.sn = sn;
        control.ts = ts;
        Emit(control, datagram);
    }
    acks.clear();
    control.sn = control.ts = 0;

    if (remoteWindow == 0) {
        // The first flush that sees a closed window only starts the wait; a probe goes out once it
        // has passed.
        if (probeWait == 0) {
            probeWait = probeFirst;
            probeAt = now + probeWait;
        } else if (Diff(now, probeAt) >= 0) {
            probeWait = std::min(std::max(probeWait, probeFirst) * 3 / 2, probeLimit);
            probeAt = now + probeWait;
            askWindow = true;
        }
    } else {
        probeAt = probeWait = 0;
    }
    if (std::exchange(askWindow, false)) {
        control.cmd = windowProbe;
        Emit(control, datagram);
    }
    if (std::exchange(tellWindow, false)) {
        control.cmd = windowSize;
        Emit(control, datagram);
    }

    std::uint32_t window = std::min(settings.sendWindow, remoteWindow);
    if (settings.congestionControl) window = std::min(window, congestionWindow);
    // Numbers from `sendUna` up to `sendUna + window` may be in flight: with 40 and 32 the last is
    // 71. A window of 0 stops new segments, but those already in `sendBuffer` are still resent.
    while (!sendQueue.empty() && Diff(sendNext, sendUna + window) < 0) {
        Segment segment = std::move(sendQueue.front());
        sendQueue.pop_front();
        segment.conv = settings.conversation;
        segment.cmd = push;
        segment.sn = sendNext++;
        sendBuffer.push_back(std::move(segment));
    }

    const std::uint32_t resendAfter = settings.fastResend > 0 ? settings.fastResend : UINT32_MAX;
    // Outside no-delay mode the first timeout gets an eighth more: 225 for an `rto` of 200.
    const std::uint32_t extra = settings.noDelay ? 0 : static_cast<std::uint32_t>(rto >> 3);
    bool lost = false, skipped = false;
    for (Segment& segment : sendBuffer) {
        bool due = false;
        if (segment.sends == 0) {
            due = true;
            segment.rto = static_cast<std::uint32_t>(rto);
            segment.resendAt = now + segment.rto + extra;
        } else if (Diff(now, segment.resendAt) >= 0) {
            due = lost = true;
            // Each timeout lengthens the next: 200, 300, 450 in no-delay mode, otherwise at least
            // doubling.
            segment.rto += settings.noDelay
                               ? segment.rto / 2
                               : std::max(segment.rto, static_cast<std::uint32_t>(rto));
            segment.resendAt = now + segment.rto;
        } else if (segment.fastAck >= resendAfter && segment.sends <= fastResendLimit) {
            due = skipped = true;
            segment.fastAck = 0;
            segment.resendAt = now + segment.rto;
        }
        if (!due) continue;
        ++segment.sends;
        segment.ts = now;
        // Refreshed on every send, so a resent segment also carries the current window and
        // acknowledgement.
        segment.wnd = control.wnd;
        segment.una = receiveNext;
        Emit(segment, datagram);
        if (segment.sends >= settings.deadLink) dead = true;
    }
    if (!datagram.empty()) output(datagram);

    if (settings.congestionControl && (lost || skipped)) {
        const std::uint32_t inFlight = sendNext - sendUna;
        // A timeout is the stronger sign of congestion and restarts from one segment. A skip alone
        // halves what is in flight: with 20 in flight and `fastResend` 2, the threshold becomes 10
        // and the window 12.
        threshold = std::max<std::uint32_t>(lost ? window / 2 : inFlight / 2, 2);
        congestionWindow = lost ? 1 : threshold + resendAfter;
        increment = congestionWindow * static_cast<std::uint32_t>(mss);
    }
    // The window starts at 0, so under congestion control the first flush sends no data and only
    // opens it to 1.
    congestionWindow = std::max<std::uint32_t>(congestionWindow, 1);
}

void Kcp::Emit(const Segment& segment, std::string& datagram) {
    // Segments share a datagram until the next would pass the MTU; then the full one goes out
    // first. `Flush` sends the remainder.
    if (datagram.size() + headerSize + segment.data.size() > settings.mtu && !datagram.empty()) {
        output(datagram);
        datagram.clear();
    }
    Put(datagram, segment.conv);
    Put(datagram, segment.cmd);
    Put(datagram, segment.frg);
    Put(datagram, segment.wnd);
    Put(datagram, segment.ts);
    Put(datagram, segment.sn);
    Put(datagram, segment.una);
    Put(datagram, static_cast<std::uint32_t>(segment.data.size()));
    datagram += segment.data;
}

// Inserts by number, searching from the back because new segments mostly belong there. One already
// held is dropped.
void Kcp::Store(Segment segment) {
    auto place = receiveBuffer.end();
    while (place != receiveBuffer.begin() && Diff(std::prev(place)->sn, segment.sn) > 0) --place;
    if (place != receiveBuffer.begin() && std::prev(place)->sn == segment.sn) return;
    receiveBuffer.insert(place, std::move(segment));
    Deliver();
}

void Kcp::Deliver() {
    // If 6 and 7 wait and 5 arrives, all three move on. A full queue stops this, and `receiveNext`
    // with it.
    while (!receiveBuffer.empty() && receiveBuffer.front().sn == receiveNext &&
           receiveQueue.size() < settings.receiveWindow) {
        receiveQueue.push_back(std::move(receiveBuffer.front()));
        receiveBuffer.pop_front();
        ++receiveNext;
    }
}

void Kcp::OnAck(std::uint32_t rtt) {
    // A peer may echo any time stamp; beyond the largest timeout a sample says nothing more.
    const auto sample = static_cast<std::int32_t>(std::min<std::uint32_t>(rtt, maxRto));
    // The first sample sets the estimate. A sample of 100 gives a variance of 50 and, with an
    // interval of 100, an `rto` of 100 + 200 = 300.
    if (srtt == 0) {
        srtt = sample;
        rttVariance = sample / 2;
    } else {
        rttVariance = (3 * rttVariance + std::abs(sample - srtt)) / 4;
        // Kept above 0, which would mean that there is no estimate yet.
        srtt = std::max((7 * srtt + sample) / 8, 1);
    }
    const std::int32_t estimate =
        srtt + std::max(static_cast<std::int32_t>(settings.interval), 4 * rttVariance);
    rto = std::clamp<std::int32_t>(estimate, static_cast<std::int32_t>(settings.minimumRto),
                                   static_cast<std::int32_t>(maxRto));
}

void Kcp::DropAcknowledged(std::uint32_t una) {
    while (!sendBuffer.empty() && Diff(una, sendBuffer.front().sn) > 0) sendBuffer.pop_front();
    // With nothing in flight the oldest unacknowledged number is the next one to be sent.
    sendUna = sendBuffer.empty() ? sendNext : sendBuffer.front().sn;
}

void Kcp::DropSegment(std::uint32_t sn) {
    if (Diff(sn, sendUna) < 0 || Diff(sn, sendNext) >= 0) return;
    for (auto each = sendBuffer.begin(); each != sendBuffer.end(); ++each) {
        if (each->sn == sn) {
            sendBuffer.erase(each);
            break;
        }
        // The buffer is in order of number, so the segment is already gone.
        if (Diff(sn, each->sn) < 0) break;
    }
    sendUna = sendBuffer.empty() ? sendNext : sendBuffer.front().sn;
}

void Kcp::CountSkips(std::uint32_t sn) {
    if (Diff(sn, sendUna) < 0 || Diff(sn, sendNext) >= 0) return;
    for (Segment& segment : sendBuffer) {
        // Only segments older than the acknowledged one were overtaken: an acknowledgement of 6
        // counts against 4 and 5, not 7.
        if (Diff(sn, segment.sn) <= 0) break;
        ++segment.fastAck;
    }
}

std::uint16_t Kcp::FreeWindow() const {
    const std::size_t used = receiveQueue.size();
    return static_cast<std::uint16_t>(used < settings.receiveWindow ? settings.receiveWindow - used
                                                                    : 0);
}

void Kcp::GrowWindow(std::uint32_t oldUna) {
    if (!settings.congestionControl || Diff(sendUna, oldUna) <= 0) return;
    if (congestionWindow >= remoteWindow) return;
    const auto size = static_cast<std::uint32_t>(mss);
    if (congestionWindow < threshold) {
        // Below the threshold the window gains a whole segment for each datagram that acknowledges
        // something new.
        ++congestionWindow;
        increment += size;
    } else {
        increment = std::max(increment, size);
        // Above it growth is slower and counted in bytes. With segments of 1376 and `increment` at
        // 13760, this adds 137 + 86; the window goes from 10 to 11 when the sum reaches 15136.
        increment += (size * size) / increment + size / 16;
        if ((congestionWindow + 1) * size <= increment) {
            congestionWindow = (increment + size - 1) / size;
        }
    }
    if (congestionWindow > remoteWindow) {
        congestionWindow = remoteWindow;
        increment = remoteWindow * size;
    }
}

}  // namespace Engine
