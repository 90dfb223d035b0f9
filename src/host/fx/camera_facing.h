#pragma once

#include "engine/render/camera.h"

namespace Corvane {

/// Turns its object each frame so that its forward axis points at `faceTr`.
class FaceCamera final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> faceTr;

private:
    void Update() override;
};

/// Scales its object late in each frame so that it keeps one size on the screen of the
/// perspective camera `cam` at any distance.
class KeepPerspectiveSize final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> cam;
    float scaleSize = 1;

private:
    void LateUpdate() override;
};

}  // namespace Corvane
