#pragma once

#include "host/fx/black_flash.h"
#include "host/fx/radial_blur.h"
#include "host/fx/shake_camera.h"

namespace Corvane {

/// Plays the pipeline's screen effects for Lua: a short black flash, a radial blur that swells
/// and fades, and the shake of `shakecamera`. Starting an effect stops the running one of its kind,
/// which leaves the effect as it was; the tweens that a stopped task started run on to their ends.
class PostProcessController final : public Engine::Behaviour {
public:
    /// The effects' settings in the current volume values, which outlive every component.
    RadiusVolumeComponent* _myvolume = &Engine::VolumeStack::Get<RadiusVolumeComponent>();
    BlackFlashComponent* blackvolume = &Engine::VolumeStack::Get<BlackFlashComponent>();
    Engine::TaskHandle cor_running;
    Engine::TaskHandle cor_runningblackflash;
    Engine::Ref<ShakeCamera> shakecamera;

    /// The flash is on for 0.1 + `duration` × 0.5 seconds: "_uvy" rises from 0.83 to 1 and falls
    /// back, "_Float1" from 0.505 to 0.52 and back.
    void DoPlayBlackEffect(float duration);
    /// The flash's task, not started.
    Engine::Task PlayBlackEffect(float duration);
    /// After `startTime`, the blur's samples climb from 1 to 18 over `intime` and fall back over
    /// `outtime`; then the blur is switched off.
    void DoPlayVolumn(float startTime, float intime, float outtime);
    /// Fails when no shake component is assigned.
    void shakeCamera(float shakeLevel, float setShakeTime, float shakeFps);

private:
    /// Switches both effects off.
    void Awake() override;
    Engine::Task PlayVolumn(float startTime, float intime, float outtime);
};

}  // namespace Corvane
