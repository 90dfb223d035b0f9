// A "files.txt" from a patch server.
#include "host/update/file_list.h"
#include "engine/base/files.h"
#include "fuzz/support/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto list = Corvane::FileList::Parse(Fuzz::Bytes(data, size));
        for (const auto& entry : list.entries) {
            // A path that leads out of the data folder must not get through.
            if (!Engine::Files::IsContained(entry.path)) __builtin_trap();
            (void)entry.LocalPath("data");
            (void)list.SizeOf(entry.path);
        }
        (void)list.Versions();
    } catch (const std::exception&) {
    }
    return 0;
}
