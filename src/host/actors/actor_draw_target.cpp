#include "host/actors/actor_draw_target.h"

#include <cmath>
#include <limits>

#include "engine/render/draw.h"

namespace Corvane::Storlit {

ActorDrawTarget::ActorDrawTarget(std::string bufferName)
    : buffer(Engine::CommandBuffer::Create(std::move(bufferName))) {}

std::pair<int, int> ActorDrawTarget::TextureSize(Engine::Vector2 dimensions) {
    // The default rounding mode takes halves to the even neighbour.
    return {int(std::nearbyint(dimensions.x)), int(std::nearbyint(dimensions.y))};
}

Engine::CommandBuffer* ActorDrawTarget::Begin(Engine::Renderer& renderer, Engine::Vector2 center,
                                              Engine::Vector2 dimensions) {
    const auto [width, height] = TextureSize(dimensions);
    if (width < 1 || height < 1) return nullptr;
    if (!texture || texture->Width() != width || texture->Height() != height) {
        Dispose();
        texture = Engine::RenderTexture::GetTemporary(width, height);
        renderer.GetPropertyBlock(block);
        block.sheet.SetTexture("_MainTex", texture);
        renderer.SetPropertyBlock(&block);
    }
    const Engine::Vector3 scale = renderer.GetTransform().LocalScale();
    constexpr float far = std::numeric_limits<float>::max();
    const float halfWidth = 0.5f * dimensions.x * scale.x;
    const float halfHeight = 0.5f * dimensions.y * scale.y;
    buffer->Clear();
    buffer->SetRenderTarget(texture);
    buffer->ClearRenderTarget(true, true, Engine::Color::Clear());
    buffer->SetProjectionMatrix(
        Engine::Graphics::Orthographic(center.x - halfWidth, center.x + halfWidth,
                                       center.y - halfHeight, center.y + halfHeight, -far, far));
    return buffer.Get();
}

void ActorDrawTarget::Dispose() {
    if (texture) Engine::RenderTexture::ReleaseTemporary(*texture);
    texture = nullptr;
}

}  // namespace Corvane::Storlit
