#include "app/player/live_counts.h"

#include <fmt/format.h>
#include <filesystem>
#include <system_error>

#include "engine/base/object.h"
#include "engine/render/texture.h"
#include "engine/script/lua_state.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/message.h"

namespace App {
namespace {

/// The entries of a folder of /proc; 0 where there is no such folder.
std::size_t Entries(const char* folder) {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        ++count;
    }
    return count;
}

}  // namespace

LiveCounts MeasureLiveCounts() {
    LiveCounts counts;
    auto* lua =
        Corvane::AppFacade::GetManager<Corvane::LuaManager>(std::string(Corvane::ManagerName::Lua));
    if (lua && lua->IsOpen()) {
        // Garbage that Lua has not collected yet is no leak: what stays after a collection is.
        // The compiled code of the JIT is a cache of its own, bounded by the JIT's limits, which
        // holds the functions it was compiled for: it is emptied first, so that it hides nothing.
        lua->State().DoString("if jit then jit.flush() end", "[counts]");
        lua->LuaGC();
        counts.luaHandles = lua->State().HandleCount();
        counts.luaKilobytes = lua->State().MemoryInUse() / 1024;
    }
    counts.objects = Engine::Object::LiveCount();
    counts.textures = Engine::Texture::LiveCount();
    counts.threads = Entries("/proc/self/task");
    // The folder's own descriptor, open while it is read, is one of them.
    const std::size_t open = Entries("/proc/self/fd");
    counts.descriptors = open > 0 ? open - 1 : 0;
    return counts;
}

std::string Describe(const LiveCounts& counts) {
    return fmt::format("objects {} textures {} lua-handles {} lua-kb {} threads {} descriptors {}",
                       counts.objects, counts.textures, counts.luaHandles, counts.luaKilobytes,
                       counts.threads, counts.descriptors);
}

}  // namespace App
