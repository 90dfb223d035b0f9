#pragma once

#include "engine/render/camera.h"

namespace Corvane {

/// Jitters the viewport of the camera on its object while a shake runs: about `shakeFps` times
/// a second its left and bottom edges jump to `shakeDelta` × (`shakeLevel` × a random number from
/// 0 to 1 − 1), and after the shake's duration they return to 0. A shake's duration and rate are
/// those prepared when the component started or when the previous shake ended, so values given
/// with a request take effect from the next shake, while its level applies at once. A shake
/// prepared with no duration ends at once, and the next one is prepared. Idle, it costs nothing
/// per frame.
class ShakeCamera final : public Engine::Behaviour {
public:
    bool isshakeCamera = false;
    float shakeLevel = 3;
    float setShakeTime = 0.2f;  ///< Seconds, of the next shake.
    float shakeFps = 45;        ///< Jitters a second, of the next shake.
    float fps = 0;
    float shakeTime = 0;  ///< Seconds left in this shake.
    float frameTime = 0;
    float shakeDelta = 0.005f;  ///< In parts of the viewport.
    Engine::Ref<Engine::Camera> selfCamera;
    Engine::Rect changeRect{0, 0, 1, 1};

    void shake(float level, float time, float rate);
    /// Starts a shake with the values that it has.
    void shake();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Prepare();
    /// Moves the left and bottom edges, keeping the right and top ones, and gives the camera the
    /// viewport.
    void MoveEdges(float left, float bottom);

    /// The right and top edges, which the shake keeps; kept apart so that the viewport comes back
    /// exactly, however many jumps it made.
    Engine::Vector2 farEdges{1, 1};
};

}  // namespace Corvane
