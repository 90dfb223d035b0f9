#pragma once

#include "engine/scene/behaviour.h"
#include "engine/story/command.h"
#include "engine/story/tween.h"
#include "engine/toolkit/rect_layout.h"

namespace Engine::Story {

class ActorsConfiguration;

/// Something on the stage that scripts name by id: a character or a background. Its object
/// carries a rect layout in the reference area. An implementation says how an appearance, a
/// visibility and a tint are shown; every change takes a duration and ends early when its token
/// is cancelled, leaving the change done. A change of a property takes it over from where it
/// stands: an older change of the same property ends there, done, and one of another goes on.
class Actor : public Behaviour {
public:
    const std::string& Id() const { return id; }
    const std::string& Appearance() const { return appearance; }
    bool IsVisible() const { return visible; }
    /// In the reference area, from its lower left (0, 0) to its upper right (1, 1).
    Vector2 Position() const { return position; }
    /// The tint as it is shown now, also while a change of it runs.
    virtual Color TintColor() const { return tint; }

    /// Made by the actor manager, once, before any change.
    virtual Task Initialize(std::string actorId, const ActorsConfiguration& actorsConfiguration);
    virtual Task ChangeAppearance(std::string value, float duration, CancellationToken token) = 0;
    virtual Task ChangeVisibility(bool value, float duration, CancellationToken token) = 0;
    virtual Task ChangeTint(Color value, float duration, CancellationToken token) = 0;
    /// Moves the object's rect layout.
    virtual Task ChangePosition(Vector2 value, float duration, CancellationToken token);

    /// Once per frame while the runtime runs, for implementations that animate on their own. A
    /// throw leaves the actor undrawn, and the others drawn, until an update of it succeeds.
    virtual void OnStoryUpdate() {}
    /// Whether the actor's picture is shown: not while its updates fail.
    virtual void SetDrawn(bool) {}

protected:
    void OnDestroy() override;
    /// The resource path of an appearance: the kind's prefix, the id and the appearance.
    std::string PathOf(const std::string& value) const;

    /// Takes `claim` and runs `step` with t from 0 to 1 over `duration` seconds, once a frame,
    /// and with 1 last, unless a newer change takes the claim first.
    static Task Animate(Claim& claim, float duration, CancellationToken token,
                        std::function<void(float)> step);

    std::string id, appearance;
    bool visible = false;
    Vector2 position{0.5f, 0};
    Color tint{1, 1, 1, 1};
    const ActorsConfiguration* configuration = nullptr;

private:
    Claim positionClaim;
    bool placed = false;  ///< Whether the layout stands where `position` says, or is on its way.
};

}  // namespace Engine::Story
