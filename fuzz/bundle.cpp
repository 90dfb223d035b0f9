// A content bundle, as it arrives from a patch server.
#include "engine/assets/bundle.h"
#include "fuzz/support/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto archive =
            Engine::Bundle::OpenChecked("fuzzed.bundle", std::string(Fuzz::Bytes(data, size)));
        for (const std::string& path : archive->List()) {
            if (!archive->Has(path)) __builtin_trap();
            (void)archive->Read(path);
        }
    } catch (const std::exception&) {
    }
    return 0;
}
