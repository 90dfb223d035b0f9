#pragma once

#include "engine/base/function.h"
#include "engine/puppet/puppet.h"
#include "engine/render/camera.h"
#include "engine/toolkit/pointer_event.h"
#include "host/fx/resolution_change_mono_behaviour.h"

namespace Corvane {

/// Shows a puppet inside a UI screen: a display camera draws the model into a temporary texture of
/// the size of this object's rect, which the raw image on this object shows, and a tap on the
/// image becomes a ray through that camera whose hits on the model's drawables go to Lua, nearest
/// first. The texture follows changes of the screen's size. Main thread only.
class UILive2dDelegate final : public ResolutionChangeMonoBehaviour,
                               public Engine::PointerClickHandler {
public:
    Engine::Ref<Engine::Camera> displaycamera;
    Engine::Ref<Engine::RenderTexture> rt;
    Engine::Ref<Engine::SceneObject> gol2d;
    Engine::Ref<Engine::PuppetRaycaster> Raycaster;
    Engine::LuaFunction onraycast;

    /// The hits that a tap hands on, at most.
    static constexpr int hitCapacity = 10;

    /// Gives the camera an orthographic size for the screen's aspect, and makes it draw into `rt`,
    /// which it makes when there is none. Throws without a camera or a raw image.
    void SetDisplayCamera(Engine::Ref<Engine::Camera> camera);
    /// Makes the model a child of this object, keeping its local placement, and takes its
    /// raycaster.
    void DisplayL2d(Engine::Ref<Engine::SceneObject> model);
    void SetRayCaster(Engine::Ref<Engine::SceneObject> model);
    void SetRaycastDelegate(Engine::LuaFunction function) { onraycast = std::move(function); }
    /// Throws when no raycaster was given.
    void OnPointerClick(Engine::PointerEvent& event) override;

    /// The orthographic size for a screen of this aspect: 5 from 16:9 on, less for narrower ones.
    static float OrthographicSize(float aspect);

private:
    void OnUpdateScreenMatch() override;
    void OnDestroy() override;
    void ReleaseTexture();
};

}  // namespace Corvane
