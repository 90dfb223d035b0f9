#include "engine/story/actor.h"

#include "engine/story/character_actor.h"
#include "engine/story/configuration.h"
#include "engine/story/runtime.h"

namespace Engine::Story {

Task Actor::Initialize(std::string actorId, const ActorsConfiguration& actorsConfiguration) {
    id = std::move(actorId);
    configuration = &actorsConfiguration;
    co_return;
}

std::string Actor::PathOf(const std::string& value) const {
    return configuration->pathPrefix + "/" + id + "/" + value;
}

void Actor::OnDestroy() {
    if (auto* resources = Runtime::TryGet<ResourceProviderManager>()) resources->ReleaseAll(this);
}

Task Actor::Animate(float duration, CancellationToken token, std::function<void(float)> step) {
    const double start = Time::Now();
    while (duration > 0 && !token.IsCancelled()) {
        const float t = float((Time::Now() - start) / duration);
        if (t >= 1) break;
        step(t);
        co_await NextFrame();
    }
    step(1);
}

Task Actor::ChangePosition(Vector2 value, float duration, CancellationToken token) {
    const Vector2 from = position;
    position = value;
    const Ref<RectLayout> layout = Owner().GetComponent<RectLayout>();
    if (!layout) co_return;
    const Vector2 area = configuration
                             ? Runtime::GetConfiguration<EngineConfiguration>().referenceResolution
                             : Vector2{1920, 1080};
    const std::function<void(float)> step = [=](float t) {
        const Vector2 at = from + (value - from) * t;
        layout->SetAnchoredPosition({(at.x - 0.5f) * area.x, (at.y - 0.5f) * area.y});
    };
    co_await Animate(duration, token, step);
}

CharacterActor::Look CharacterActor::ParseLook(std::string_view text) {
    if (text == "center") return Look::Center;
    if (text == "left") return Look::Left;
    if (text == "right") return Look::Right;
    throw Error("a look is center, left or right, not {}", text);
}

}  // namespace Engine::Story
