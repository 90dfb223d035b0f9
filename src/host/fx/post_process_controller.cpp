#include "host/fx/post_process_controller.h"

#include "engine/motion/motion.h"

namespace Corvane {

using namespace Engine;

namespace {

/// A tween of the engine's default ease from `from` to `to` whose every step goes to `write`.
/// Nothing stops it but its end: the effects' tasks let their tweens run on when stopped.
void Tween(float from, float to, float duration, Callback<void(float)> write) {
    Motion::To<float>([from] { return from; }, std::move(write), to, duration);
}

}  // namespace

void PostProcessController::Awake() {
    _myvolume->isEnable = BoolParameter(false);
    blackvolume->isEnable = BoolParameter(false);
}

void PostProcessController::DoPlayBlackEffect(float duration) {
    cor_runningblackflash.Stop();
    cor_runningblackflash = StartTask(PlayBlackEffect(duration));
}

Task PostProcessController::PlayBlackEffect(float duration) {
    BlackFlashComponent* flash = blackvolume;
    const auto uvy = [flash](float value) { flash->uvy = FloatParameter(value); };
    const auto colorswitch = [flash](float value) { flash->colorswitch = FloatParameter(value); };
    const float half = duration * 0.5f;
    flash->isEnable = BoolParameter(true);
    Tween(0.83f, 1, half, uvy);
    Tween(0.505f, 0.52f, half, colorswitch);
    co_await Seconds(0.1);
    // The rising tweens run on; these start later, so they write last in each frame.
    Tween(1, 0.83f, half, uvy);
    Tween(0.52f, 0.505f, half, colorswitch);
    co_await Seconds(half);
    flash->isEnable = BoolParameter(false);
}

void PostProcessController::DoPlayVolumn(float startTime, float intime, float outtime) {
    cor_running.Stop();
    cor_running = StartTask(PlayVolumn(startTime, intime, outtime));
}

Task PostProcessController::PlayVolumn(float startTime, float intime, float outtime) {
    RadiusVolumeComponent* radial = _myvolume;
    const auto blurTimes = [radial](float value) {
        radial->blurTimes = ClampedIntParameter(ToInt(value), 1, 100);
    };
    if (startTime > 0) co_await Seconds(startTime);
    radial->isEnable = BoolParameter(true);
    Tween(1, 18, intime, blurTimes);
    co_await Seconds(intime);
    Tween(18, 1, outtime, blurTimes);
    co_await Seconds(outtime);
    radial->isEnable = BoolParameter(false);
}

void PostProcessController::shakeCamera(float shakeLevel, float setShakeTime, float shakeFps) {
    shakecamera->shake(shakeLevel, setShakeTime, shakeFps);
}

}  // namespace Corvane
