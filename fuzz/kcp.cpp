// Datagrams from a KCP peer, with the clock moving between them.
#include "engine/transport/kcp.h"
#include "fuzz/support/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(Fuzz::Bytes(data, size));
    Engine::Kcp::Settings settings;
    settings.conversation = 0;
    settings.noDelay = input.Byte() & 1;
    settings.interval = 10;
    std::size_t sent = 0;
    Engine::Kcp kcp(settings, [&](std::string_view datagram) { sent += datagram.size(); });
    std::uint32_t now = 0;
    while (!input.Empty()) {
        const std::uint8_t step = input.Byte();
        // The step byte picks the direction: below 16 it sends up to 1500 bytes of our own (7 asks
        // for 700), and from 16 on it is the size of an arriving datagram.
        if (step < 16) {
            try {
                kcp.Send(input.Take(step * 100));
            } catch (const std::exception&) {
            }
        } else {
            (void)kcp.Input(input.Take(step));
        }
        while (const auto message = kcp.Receive()) {
            if (message->size() > kcp.MaxMessage()) __builtin_trap();
        }
        // Moves the clock by 0 to 255, so it may stand still or leap over many intervals of 10.
        now += input.Byte();
        kcp.Update(now);
    }
    return 0;
}
