#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Corvane {

/// The pane of the screen-shatter effect: it scales itself to fill `camera`'s view at its
/// distance and, unless `isArtEdit`, draws its pieces with a copy of `material` whose "_MainTex"
/// is the screen as it was at the end of the frame. The pieces' break animation is the scene's.
/// Without a camera its start fails and the effect does not run.
class GlassBreak final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> camera;  ///< Perspective, looking at the pane.
    Engine::Ref<Engine::Material> material;
    Engine::Ref<Engine::SceneObject> testBG;  ///< Shown while the effect is set up by hand.
    bool isArtEdit = true;

    /// Hides `testBG`, gives the pane's active mesh renderers a copy of `material`, hides the
    /// pieces for the rest of the frame and then shows them carrying the screenshot.
    Engine::Task ResetAllMaterial();

private:
    void Start() override;
};

/// Colours that every piece of the shatter shares.
class GlassBreakGlobalPms final : public Engine::Behaviour {
public:
    Engine::Color color;  ///< The global "GlassBreakColor".
    float zeroLight = 0;  ///< Stands for the light of pieces whose `innerLight` is 0.

private:
    void Update() override;
};

/// One piece of the shatter: gives the mesh renderer on its object "_min" = 1 − `innerLight`
/// each frame, through a property block, so the shared material stays as it is.
class SubGlassPiece final : public Engine::Behaviour {
public:
    float innerLight = 1;
    Engine::Ref<GlassBreakGlobalPms> glassBreakGlobalPms;

private:
    void Update() override;

    Engine::Ref<Engine::PropertyBlock> block;
};

}  // namespace Corvane
