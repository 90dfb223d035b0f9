// The web service's channel-info reply.
#include "host/update/channel_reply.h"
#include "engine/base/text.h"
#include "fuzz/support/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    try {
        const std::string url = Corvane::PatchUrlOf(std::string(Fuzz::Bytes(data, size)), "1.0.0");
        // Schemes are of either case.
        const std::string scheme = Engine::ToLower(url.substr(0, url.find(':')));
        // An exception is a valid refusal, but a returned URL must have a web scheme. Without a
        // colon the whole string is compared, so `a/b` traps.
        if (scheme != "http" && scheme != "https") __builtin_trap();
    } catch (const std::exception&) {
    }
    return 0;
}
