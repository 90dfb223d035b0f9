#pragma once

#include "engine/base/callback.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
}

namespace Corvane {

/// Puts a picture of the screen into `img` at the end of a frame and tells Lua. The picture has
/// the screen's size when the component started; when the screen has shrunk since, it holds what
/// is left of the screen. A new picture releases the sprite of the last; the component releases
/// its texture and sprite when it is destroyed.
class GaussianScreenshot final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> img;
    Engine::Ref<Engine::Texture> texture;
    Engine::Ref<Engine::Material> _Material;
    Engine::Ref<Engine::Shader> _Shader;
    int w = 0, h = 0;

    /// Shows the picture, then calls `luafunc`; a missing one is an error of the task after the
    /// picture is shown.
    void startSetImage(Engine::Callback<void()> luafunc);
    /// Takes the picture without showing it and prepares the glass blur's material; fails when
    /// its shader, "Hidden/SeparableGlassBlur", is missing. Calls `luafunc` if there is one.
    void startCaptureForBlur(Engine::Callback<void()> luafunc);

private:
    void Start() override;
    void OnDestroy() override;

    Engine::Task SetImage(Engine::Callback<void()> luafunc);
    Engine::Task CaptureForBlur(Engine::Callback<void()> luafunc);
    /// The part of the screen read, from (0, 0).
    Engine::Rect ReadScreen();

    Engine::Ref<Engine::Sprite> shown;
};

}  // namespace Corvane
