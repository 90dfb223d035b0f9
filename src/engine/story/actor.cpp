/*
 * Holds what actors of different kinds share: identity, resource paths, release of resources and
 * movement across the stage. Initialisation stores the configuration that paths are built from, so
 * it has to come before them. The text form of a character's look is read here too.
 */
#include "engine/story/actor.h"

#include "engine/story/character_actor.h"
#include "engine/story/configuration.h"
#include "engine/story/runtime.h"

namespace Engine::Story {

Task Actor::Initialize(std::string actorId, const ActorsConfiguration& actorsConfiguration) {
    id = std::move(actorId);
    // Kept as a pointer, so the configuration must outlive the actor.
    configuration = &actorsConfiguration;
    co_return;
}

std::string Actor::PathOf(const std::string& value) const {
    // With the prefix "Characters", the id "anna" and the value "happy" this gives
    // "Characters/anna/happy".
    return configuration->pathPrefix + "/" + id + "/" + value;
}

void Actor::OnDestroy() {
    // The runtime may already be gone when the object is destroyed, hence `TryGet`.
    if (auto* resources = Runtime::TryGet<ResourceProviderManager>()) resources->ReleaseAll(this);
}

Task Actor::Animate(Claim& claim, float duration, CancellationToken token,
                    std::function<void(float)> step) {
    return Tween(claim, duration, Ease::Linear, std::move(token), std::move(step));
}

Task Actor::ChangePosition(Vector2 value, float duration, CancellationToken token) {
    // Recorded before any movement, so `Position` gives the target at once, even when there is no
    // layout to move.
    const Vector2 last = std::exchange(position, value);
    const Ref<RectLayout> layout = Owner().GetComponent<RectLayout>();
    if (!layout) co_return;
    const Vector2 area = configuration
                             ? Runtime::GetConfiguration<EngineConfiguration>().referenceResolution
                             : Vector2{1920, 1080};
    // From where the actor stands now, which is not where it was last sent while it moves; the
    // first move starts from the default position.
    const Vector2 anchored = layout->AnchoredPosition();
    // The inverse of the mapping in `step`: on an area 1920 wide, an anchored x of 480 is 480 /
    // 1920 + 0.5 = 0.75, which maps back to 480.
    const Vector2 from = std::exchange(placed, true)
                             ? Vector2{anchored.x / area.x + 0.5f, anchored.y / area.y + 0.5f}
                             : last;
    const std::function<void(float)> step = [=](float t) {
        const Vector2 at = from + (value - from) * t;
        layout->SetAnchoredPosition({(at.x - 0.5f) * area.x, (at.y - 0.5f) * area.y});
    };
    co_await Animate(positionClaim, duration, token, step);
}

CharacterActor::Look CharacterActor::ParseLook(std::string_view text) {
    if (text == "center") return Look::Center;
    if (text == "left") return Look::Left;
    if (text == "right") return Look::Right;
    throw Error("a look is center, left or right, not {}", text);
}

}  // namespace Engine::Story
