#pragma once

#include <cstddef>
#include <string>

namespace App {

/// What a long session must not pile up: the engine's live objects and textures, the Lua values
/// the host keeps alive and Lua's memory (after a full collection), and the process's threads and
/// open descriptors.
struct LiveCounts {
    std::size_t objects = 0;
    std::size_t textures = 0;
    std::size_t luaHandles = 0;
    std::size_t luaKilobytes = 0;
    std::size_t threads = 0;
    std::size_t descriptors = 0;
};

/// Empties the JIT's compiled code and collects Lua's garbage first, when a Lua state is open; its
/// figures are 0 otherwise. Main thread only.
LiveCounts MeasureLiveCounts();

/// "objects 12 textures 3 lua-handles 40 lua-kb 900 threads 5 descriptors 9", for logs and tests.
std::string Describe(const LiveCounts& counts);

}  // namespace App
