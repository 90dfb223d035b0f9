/*
 * Recycles command buffers through one shared list, so that `Get` creates a buffer only when none
 * is waiting.
 */
#include "engine/render/command_buffer_pool.h"

#include <algorithm>

#include "engine/base/global.h"

namespace Engine::CommandBufferPool {
namespace {

std::vector<Ref<CommandBuffer>>& Free() {
    struct Pool {
        std::vector<Ref<CommandBuffer>> buffers;
    };
    return Global<Pool>().buffers;
}

}  // namespace

Ref<CommandBuffer> Get(std::string_view name) {
    std::vector<Ref<CommandBuffer>>& free = Free();
    if (free.empty()) return CommandBuffer::Create(std::string(name));
    Ref<CommandBuffer> buffer = std::move(free.back());
    free.pop_back();
    buffer->name.assign(name);
    return buffer;
}

void Release(Ref<CommandBuffer> buffer) {
    if (!buffer) return;
    buffer->Clear();
    // The search keeps a buffer that is released twice from being listed twice, which would hand
    // the same one to two callers.
    if (std::ranges::find(Free(), buffer) == Free().end()) Free().push_back(std::move(buffer));
}

std::size_t FreeCount() {
    return Free().size();
}

}  // namespace Engine::CommandBufferPool
