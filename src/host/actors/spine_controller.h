#pragma once

#include "engine/base/event.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/story/render_canvas.h"

namespace Corvane::Storlit {

/// The component on every skeleton template of an actor. It turns an appearance and the speaking
/// of its character into events that the template wires to its animations. Its object always has
/// a skeleton renderer (with its mesh renderer and filter) and a render canvas (companions).
/// Main thread only.
class SpineController : public Engine::Behaviour {
public:
    Engine::Event<std::string> onAppearanceChanged;  ///< With each appearance that is not empty.
    Engine::Event<bool> onIsSpeakingChanged;

    /// Found when it wakes.
    Engine::Ref<Engine::SkeletonRenderer> GetSkeletonRenderer() const { return skeletonRenderer; }
    Engine::Ref<Engine::MeshRenderer> GetMeshRenderer() const { return meshRenderer; }
    Engine::Ref<Engine::MeshFilter> GetMeshFilter() const { return meshFilter; }
    Engine::Ref<Engine::Story::RenderCanvas> GetRenderCanvas() const { return renderCanvas; }

    /// Duration and easing are for templates that animate the change themselves.
    virtual void ChangeAppearance(const std::string& appearance, float duration = 0);
    virtual void ChangeIsSpeaking(bool speaking) { onIsSpeakingChanged.Emit(speaking); }
    /// Loops the animation of that name on track 0, when the skeleton is animated.
    virtual void SetAnimation(const std::string& animationName);

    /// The animation state of an animated skeleton; null for a still one.
    Engine::Ref<Engine::AnimationState> State() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SkeletonRenderer> skeletonRenderer;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::Story::RenderCanvas> renderCanvas;
};

/// A controller whose template loops `defaultAnimationName`: an appearance plays the animation
/// of its name once, cut in without a blend, and the default loop follows it. An empty appearance,
/// or one that the skeleton has no animation for (reported by the animation state's by-name
/// request), only queues the default loop. A default that the skeleton lacks is reported when the
/// controller wakes, and fails each appearance with the animation state's error.
class CustomSpineController final : public SpineController {
public:
    std::string defaultAnimationName;

    void ChangeAppearance(const std::string& appearance, float duration = 0) override;
    void SetAnimation(const std::string& animationName) override;

protected:
    void Awake() override;
};

}  // namespace Corvane::Storlit
