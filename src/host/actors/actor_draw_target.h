#pragma once

#include "engine/render/command_buffer.h"
#include "engine/render/renderer.h"

namespace Corvane::Storlit {

/// What the character drawers share: a temporary render texture of the area that they draw, which
/// becomes the main texture of the actor's renderer, and one command buffer recorded again for
/// each draw. The drawer that owns it releases the texture with `Dispose`. Main thread only.
class ActorDrawTarget {
public:
    explicit ActorDrawTarget(std::string bufferName);
    ActorDrawTarget(const ActorDrawTarget&) = delete;
    ActorDrawTarget& operator=(const ActorDrawTarget&) = delete;
    ~ActorDrawTarget() { Dispose(); }

    /// The texture's size for `dimensions` pixels: each rounded, halves to the even number.
    static std::pair<int, int> TextureSize(Engine::Vector2 dimensions);

    /// Clears the buffer and starts it with the texture as target, cleared to transparent black,
    /// and an orthographic projection of `dimensions` pixels around `center`, widened or narrowed
    /// by the renderer's local scale, between the greatest floats as near and far. The texture is
    /// replaced only when its size changes, and then given to the renderer. Null for an area
    /// without a whole pixel, which draws nothing.
    Engine::CommandBuffer* Begin(Engine::Renderer& renderer, Engine::Vector2 center,
                                 Engine::Vector2 dimensions);
    void Execute() { buffer->Execute(); }
    void Dispose();

    Engine::Ref<Engine::RenderTexture> Texture() const { return texture; }
    const Engine::CommandBuffer& Buffer() const { return *buffer; }

private:
    Engine::Ref<Engine::CommandBuffer> buffer;
    Engine::Ref<Engine::RenderTexture> texture;
    Engine::PropertyBlock block;
};

}  // namespace Corvane::Storlit
