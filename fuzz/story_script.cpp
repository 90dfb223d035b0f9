// A chapter's script, as a bundle or a patch brings it.
#include "engine/story/commands.h"
#include "engine/story/script.h"
#include "fuzz/support/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (Engine::Story::RegisterEngineCommands(), true);
    (void)registered;
    try {
        const auto script = Engine::Story::Script::FromText("fuzzed", Fuzz::Bytes(data, size));
        for (const auto& [label, index] : script->labels) {
            if (index < 0 || index > int(script->lines.size())) __builtin_trap();
            if (script->IndexOf(label) != index) __builtin_trap();
        }
    } catch (const std::exception&) {
    }
    // Objects are freed between frames, and each input stands for one.
    Engine::Object::FreeDestroyed();
    return 0;
}
