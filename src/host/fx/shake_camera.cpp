/*
 * Runs a viewport shake as a countdown in the per-frame step. A request raises a flag and joins
 * that step; when the time runs out the flag drops, and the next frame leaves the step.
 */
#include "host/fx/shake_camera.h"

#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace Corvane {

using namespace Engine;

void ShakeCamera::shake(float level, float time, float rate) {
    shakeLevel = level;
    setShakeTime = time;
    shakeFps = rate;
    shake();
}

void ShakeCamera::shake() {
    isshakeCamera = true;
    JoinStep(Step::Update);
}

void ShakeCamera::Awake() {
    selfCamera = GetComponent<Camera>();
    changeRect = {0, 0, 1, 1};
    farEdges = changeRect.Max();
}

void ShakeCamera::Start() {
    Prepare();
}

void ShakeCamera::Prepare() {
    fps = shakeFps;
    shakeTime = setShakeTime;
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void ShakeCamera::Update() {
    if (!isshakeCamera) {
        SkipStep(Step::Update);
        return;
    }
    if (shakeTime > 0) shakeTime -= Time::Delta();
    if (shakeTime <= 0) {
        isshakeCamera = false;
        Prepare();
        MoveEdges(0, 0);
        return;
    }
    frameTime += Time::Delta();
    // At 45 jitters a second the limit is about 0.022, so the prepared 0.03 makes a shake's first
    // frame jump at once.
    if (1 / fps < frameTime) {
        frameTime = 0;
        const float r1 = Random::Range(0.0f, 1.0f), r2 = Random::Range(0.0f, 1.0f);
        // With level 3 and delta 0.005 an edge lands between -0.005 and 0.01.
        MoveEdges(shakeDelta * (shakeLevel * r1 - 1), shakeDelta * (shakeLevel * r2 - 1));
    }
}

void ShakeCamera::MoveEdges(float left, float bottom) {
    changeRect = {left, bottom, farEdges.x - left, farEdges.y - bottom};
    selfCamera->rect = changeRect;
}

}  // namespace Corvane
