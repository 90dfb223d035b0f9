#pragma once

#include "engine/render/command_buffer.h"

/// Command buffers for passes that record one each frame, so that a frame makes none. Main thread
/// only.
namespace Engine::CommandBufferPool {

/// An empty buffer with that name, taken until `Release`.
Ref<CommandBuffer> Get(std::string_view name = "");
/// Clears it and puts it back; a buffer that did not come from `Get` joins the pool too.
void Release(Ref<CommandBuffer> buffer);
/// Buffers that wait in the pool.
std::size_t FreeCount();

/// A buffer of the pool for the length of a scope, given back however the scope ends.
class Scoped {
public:
    explicit Scoped(std::string_view name) : buffer(Get(name)) {}
    ~Scoped() { Release(buffer); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    CommandBuffer& operator*() const { return *buffer; }
    CommandBuffer* operator->() const { return buffer.Get(); }

private:
    Ref<CommandBuffer> buffer;
};

}  // namespace Engine::CommandBufferPool
