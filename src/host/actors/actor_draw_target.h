#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Corvane::Storlit {

/// What the character drawers share: a temporary render texture of the area that they draw, which
/// becomes the main texture of the actor's renderer, and a pass that draws into it at once. The
/// drawer that owns it releases the texture with `Dispose`. Main thread only.
///
/// The draws go straight to the texture rather than through a command buffer, which copies its
/// commands each time it runs: a steady frame of a character allocates nothing.
class ActorDrawTarget {
public:
    /// `name` is for messages: the drawer's and its actor's.
    explicit ActorDrawTarget(std::string name) : name(std::move(name)) {}
    ActorDrawTarget(const ActorDrawTarget&) = delete;
    ActorDrawTarget& operator=(const ActorDrawTarget&) = delete;
    ~ActorDrawTarget() { Dispose(); }

    /// The texture's size for `dimensions` pixels: each rounded, halves to the even number.
    static std::pair<int, int> TextureSize(Engine::Vector2 dimensions);

    /// While it lives, draws through `Engine::Graphics` go to the texture, cleared to transparent
    /// black, under an orthographic projection of `dimensions` pixels around `center`, widened or
    /// narrowed by `scale` (the renderer's local scale for a puppet, none for a skeleton), between
    /// the greatest floats as near and far and without a view matrix. It puts back the target,
    /// viewport and matrices that were there.
    class Pass {
    public:
        Pass(ActorDrawTarget& target, Engine::Vector2 center, Engine::Vector2 dimensions,
             Engine::Vector2 scale = {1, 1});
        Pass(const Pass&) = delete;
        ~Pass();

    private:
        Engine::RenderTexture* previous = nullptr;
        Engine::Rect viewport;
        Engine::Matrix4 view, projection;
    };

    /// Makes the texture for `dimensions` pixels, replacing it only when its size changes and then
    /// giving it to the renderer: an actor renderer of the story, or a scene renderer as its main
    /// texture. False for an area without a whole pixel, which draws nothing.
    bool Prepare(Engine::Component& renderer, Engine::Vector2 dimensions);
    void Dispose();

    const std::string& Name() const { return name; }
    Engine::Ref<Engine::RenderTexture> Texture() const { return texture; }

private:
    std::string name;
    Engine::Ref<Engine::RenderTexture> texture;
    Engine::PropertyBlock block;
};

}  // namespace Corvane::Storlit
