/*
 * Keeps one temporary render texture from frame to frame and sends immediate drawing into it for
 * the length of a scope. Prepare has to have returned true before a Pass is made, because the Pass
 * binds whatever texture is held at that moment. A Pass saves the global drawing state and its
 * destructor writes it back, so passes have to end in the reverse order of their making.
 */
#include "host/actors/actor_draw_target.h"

#include <cmath>
#include <limits>

#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/render_target.h"
#include "engine/story/actor_renderer.h"

namespace Corvane::Storlit {

// For example 2.5 gives 2 and 3.5 gives 4; 0.5 gives 0, which Prepare refuses.
std::pair<int, int> ActorDrawTarget::TextureSize(Engine::Vector2 dimensions) {
    // The default rounding mode takes halves to the even neighbour.
    return {int(std::nearbyint(dimensions.x)), int(std::nearbyint(dimensions.y))};
}

bool ActorDrawTarget::Prepare(Engine::Component& renderer, Engine::Vector2 dimensions) {
    const auto [width, height] = TextureSize(dimensions);
    // This comes before Dispose, so a refused size leaves the earlier texture held and assigned.
    if (width < 1 || height < 1) return false;
    if (texture && texture->Width() == width && texture->Height() == height) return true;
    Dispose();
    texture = Engine::RenderTexture::GetTemporary(width, height);
    if (auto* actor = dynamic_cast<Engine::Story::ActorRenderer*>(&renderer)) {
        actor->SetMainTexture(texture);
    } else if (auto* scene = dynamic_cast<Engine::Renderer*>(&renderer)) {
        // The renderer's block is read first, so that writing it back changes the main texture and
        // keeps its other properties.
        scene->GetPropertyBlock(block);
        block.sheet.SetTexture("_MainTex", texture);
        scene->SetPropertyBlock(&block);
    }
    return true;
}

void ActorDrawTarget::Dispose() {
    if (texture) Engine::RenderTexture::ReleaseTemporary(*texture);
    // Clearing the reference makes a second call harmless; the destructor calls this again after
    // an explicit Dispose.
    texture = nullptr;
}

ActorDrawTarget::Pass::Pass(ActorDrawTarget& target, Engine::Vector2 center,
                            Engine::Vector2 dimensions, Engine::Vector2 scale) {
    Engine::Graphics::EnsureContext();
    previous = Engine::RenderTarget::Active();
    viewport = Engine::Graphics::GetViewport();
    view = Engine::Graphics::View();
    projection = Engine::Graphics::Projection();
    constexpr float far = std::numeric_limits<float>::max();
    // The scale changes the captured area but not the texture: 400 pixels at scale 0.5 capture 100
    // to each side of the centre, stretched over the full 400.
    const float halfWidth = 0.5f * dimensions.x * scale.x;
    const float halfHeight = 0.5f * dimensions.y * scale.y;
    Engine::RenderTarget::Set(target.texture.Get());
    Engine::Graphics::Clear(true, true, Engine::Color::Clear());
    Engine::Graphics::SetViewProjection(
        {},
        Engine::Graphics::Orthographic(center.x - halfWidth, center.x + halfWidth,
                                       center.y - halfHeight, center.y + halfHeight, -far, far));
}

ActorDrawTarget::Pass::~Pass() {
    // The target goes first, so that the saved viewport has the last word if binding a target
    // changes it.
    Engine::RenderTarget::Set(previous);
    Engine::Graphics::SetViewport(viewport);
    Engine::Graphics::SetViewProjection(view, projection);
}

}  // namespace Corvane::Storlit
