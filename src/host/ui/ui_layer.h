#pragma once

#include "engine/base/function.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/toolkit/image.h"

namespace Corvane {

/// Marks a UI panel and carries its layer settings, which only the Lua UI manager gives meaning.
/// On its first frame it hands itself to `uiLuaStartManagerFunction`, read at that moment. The two
/// functions belong to Lua, which sets and frees them. Main thread only.
class UILayer final : public Engine::Behaviour {
public:
    /// Lua names them 全屏UI, 弹窗 and 自带摄像机_Canvas.
    enum UIType { FullScreen = 1, PopUp = 2, OwnCamera = 3 };

    static inline Engine::LuaFunction uiLuaStartManagerFunction;
    static inline Engine::LuaFunction uiEndStartManagerFunction;

    UIType uiType = FullScreen;
    Engine::Ref<Engine::Camera> myCamera;
    Engine::Ref<Engine::Transform> uiParent;
    bool blurBG = false;
    bool isRoot = false;
    Engine::Ref<Engine::Image> blurBGImg;

    int EnmuToInt() const { return uiType; }
    /// For events wired in scenes; destroying the panel does not call it.
    void DestroyMe();

private:
    void Start() override;
};

}  // namespace Corvane
