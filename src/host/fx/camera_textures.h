#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace Engine {
class RawImage;
}

namespace Corvane {

/// Routes `rendercamera` into a texture `rotion` times as wide as it is high, `scalebg` times the
/// screen's height, and shows it through a material of `myshader` (as "_BGTex", with "_bright")
/// on the mesh renderer of its object. A ratio or scale of 0 or less is a logged error. The
/// texture and material outlive the component: the camera goes on drawing into the texture and
/// the renderer on showing it, and both go with the last that holds them.
class CameraRenderToSprite final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Shader> myshader;
    Engine::Ref<Engine::Camera> rendercamera;
    Engine::Ref<Engine::Material> myMaterial;
    float rotion = 2.1f;
    float bright = 1.11f;
    float scalebg = 1;
    Engine::Ref<Engine::RenderTexture> rt;

private:
    void Awake() override;
    void Start() override { Apply(); }
    void Update() override { Apply(); }

    void Apply();
};

/// Routes `rendercamera` into a texture of the size of `rawImage`'s rectangle times `scalesize`,
/// shown by `rawImage`. A scale of 0 or less is a logged error. The texture ends with the
/// component.
class CameraToRenderTexture final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> rendercamera;
    Engine::Ref<Engine::RawImage> rawImage;
    float scalesize = 1;
    Engine::Ref<Engine::RenderTexture> rt;

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Corvane
