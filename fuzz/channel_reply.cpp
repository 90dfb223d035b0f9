// The web service's channel-info reply.
#include "fuzz/support/input.h"
#include "host/update/channel_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    try {
        const std::string url = Corvane::PatchUrlOf(std::string(Fuzz::Bytes(data, size)), "1.0.0");
        if (!url.starts_with("http://") && !url.starts_with("https://")) __builtin_trap();
    } catch (const std::exception&) {
    }
    return 0;
}
