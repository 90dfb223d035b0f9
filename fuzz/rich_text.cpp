// Text with colour and link tags, as a server or a player may write it.
#include "engine/toolkit/rich_text.h"
#include "fuzz/support/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::RichText parsed = Engine::RichText::Parse(Fuzz::Bytes(data, size));
    std::size_t covered = 0;
    for (const auto& run : parsed.runs) {
        if (run.begin != covered || run.end < run.begin || run.end > parsed.text.size()) {
            __builtin_trap();
        }
        if (run.link >= int(parsed.links.size())) __builtin_trap();
        covered = run.end;
    }
    if (covered != parsed.text.size()) __builtin_trap();
    return 0;
}
