#pragma once

#include "engine/motion/animator.h"
#include "engine/puppet/puppet.h"

namespace Corvane::Storlit {

/// The look directions of a character, as the novel engine numbers them.
enum class LookDirection { Center = 0, Left = 1, Right = 2 };

/// The component on every puppet template of a character: it turns an appearance into an animator
/// trigger, moves the model's look target for a look direction, and opens and closes the mouth
/// while the character speaks. Its object always has an animator, a render controller and a look
/// controller (companions); a mouth controller is optional. Main thread only.
class Live2DController final : public Engine::Behaviour {
public:
    bool controlLook = true;
    bool controlMouth = true;
    float mouthAnimationSpeed = 10;     ///< Radians per second of game time.
    float mouthAnimationLimit = 0.65f;  ///< The widest opening, 0 to 1.

    /// Found when it wakes; null before, or when its object lacks one.
    Engine::Ref<Engine::PuppetModel> Model() const { return model; }
    Engine::Ref<Engine::PuppetRenderController> RenderController() const {
        return renderController;
    }

    /// The model turns to face `camera`.
    void SetRenderCamera(Engine::Ref<Engine::Camera> camera);
    /// Fires the animator trigger of that name.
    void SetAppearance(const std::string& appearance);
    /// Puts the look target 10 world units to the right or left, or at the model; nothing when
    /// `controlLook` is off or for another value.
    void SetLookDirection(int direction);
    void SetIsSpeaking(bool value) { isSpeaking = value; }
    bool IsSpeaking() const { return isSpeaking; }
    Engine::Ref<Engine::Transform> LookTarget() const;

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::PuppetModel> model;
    Engine::Ref<Engine::PuppetRenderController> renderController;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::PuppetLookController> lookController;
    Engine::Ref<Engine::PuppetLookTarget> lookTarget;
    Engine::Ref<Engine::PuppetMouthController> mouthController;
    bool isSpeaking = false;
};

}  // namespace Corvane::Storlit
