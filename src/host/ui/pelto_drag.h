#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/toolkit/pointer_event.h"
#include "host/ui/lua_handles.h"

namespace Corvane::Scripts::Utility {

/// What the two drag adapters tell Lua: the begin and the end of a drag with the name of the
/// object under the pointer (the end without one when there is none). Each drag step is the
/// adapters' own. Every function given is kept until the adapter is destroyed.
class DragReports {
public:
    Engine::LuaFunction startDrag, inDrag, endDrag, pointerClick;

    void SetBeginLuaCallBack(Engine::LuaFunction f) { startDrag = handles.Keep(std::move(f)); }
    void SetInLuaCallBack(Engine::LuaFunction f) { inDrag = handles.Keep(std::move(f)); }
    void SetEndLuaCallBack(Engine::LuaFunction f) { endDrag = handles.Keep(std::move(f)); }
    void SetPointerClickBack(Engine::LuaFunction f) { pointerClick = handles.Keep(std::move(f)); }
    void OnPointerClick(Engine::PointerEvent&) {
        if (pointerClick) pointerClick.Call();
    }

protected:
    void Begin(const Engine::PointerEvent& event);
    void End(const Engine::PointerEvent& event);
    /// The name of the object under the pointer, if there is one.
    static std::optional<std::string> Under(const Engine::PointerEvent& event);

    LuaHandles handles;
};

/// Reports the drag of a scene object. Off the UI, a drag step looks for the object under the
/// pointer by a ray from `camera` through the scene's colliders; each step logs an error when there
/// is no camera or the ray hits nothing. Click events are not taken: `OnPointerClick` runs only
/// when called. Main thread only.
class PeltoDrag final : public Engine::Behaviour,
                        public DragReports,
                        public Engine::BeginDragHandler,
                        public Engine::DragHandler,
                        public Engine::EndDragHandler {
public:
    Engine::Ref<Engine::Camera> camera;

    void SetCamera(Engine::Ref<Engine::Camera> value) { camera = std::move(value); }
    void OnBeginDrag(Engine::PointerEvent& event) override { Begin(event); }
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override { End(event); }

private:
    void OnDestroy() override { handles.ReleaseAll(); }
};

/// Reports the press, release and drag of a UI element. Click events are not taken, so a tap
/// calls the press and release functions and never the click function. Main thread only.
class PeltoUIDrag final : public Engine::Behaviour,
                          public DragReports,
                          public Engine::PointerDownHandler,
                          public Engine::PointerUpHandler,
                          public Engine::BeginDragHandler,
                          public Engine::DragHandler,
                          public Engine::EndDragHandler {
public:
    Engine::LuaFunction pointDown, pointUp;

    void SetPointerDownLuaCallBack(Engine::LuaFunction f) {
        pointDown = handles.Keep(std::move(f));
    }
    void SetPointerUpLuaCallBack(Engine::LuaFunction f) { pointUp = handles.Keep(std::move(f)); }
    void OnPointerDown(Engine::PointerEvent&) override {
        if (pointDown) pointDown.Call();
    }
    void OnPointerUp(Engine::PointerEvent&) override {
        if (pointUp) pointUp.Call();
    }
    void OnBeginDrag(Engine::PointerEvent& event) override { Begin(event); }
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override { End(event); }

private:
    void OnDestroy() override { handles.ReleaseAll(); }
};

}  // namespace Corvane::Scripts::Utility
