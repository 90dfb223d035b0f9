#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {
class Image;
}

namespace Corvane {

/// Copies its settings into the shader properties of the same names on `material` each frame.
class UIcontrol final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Material> material;
    float MainUVspeedX = 0, MainUVspeedY = 0;
    float mask_U = 0, mask_V = 0;
    bool _DistortEnable = false;
    float HeatSpeedX = 0, HeatSpeedY = 0, HeatForce = 0;
    bool dissolve = false;
    bool UV_on = false;
    float Ramprangge = 0;

private:
    void Update() override;
};

/// Gives the mesh renderer on its object "_MainAlpha" each frame through a property block, so that
/// the shared material stays as it is.
class EffectFinalAlpha final : public Engine::Behaviour {
public:
    float finalAlpha = 1;

private:
    void Update() override;

    Engine::Ref<Engine::PropertyBlock> block;
};

/// Tilts the UI image on its object through its own copy of the image's material: "_endval2" is
/// −0.49 × `val` (at most 1), and 0 for a `val` below 0. An image without a material is left alone.
class Fake3dImage final : public Engine::Behaviour {
public:
    float val = 1;
    Engine::Ref<Engine::Image> targetImg;
    Engine::Ref<Engine::Material> mat;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Object> shared;  ///< The image's own material, given back at the end.
};

}  // namespace Corvane
