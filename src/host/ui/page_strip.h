#pragma once

#include "engine/toolkit/scroll_rect.h"

/// A horizontal strip beside a scroll rect, which drags its content. Main thread only.
namespace Corvane {

/// A strip of equal pages that settles on the neighbouring page when a drag went that way, or
/// back on its page, and tells Lua the new page (from 0). Drags are ignored while the UI input
/// lock is not 0. With no active page it stays still.
class AutoAdsorptionScrollView final : public Engine::Behaviour,
                                       public Engine::BeginDragHandler,
                                       public Engine::DragHandler,
                                       public Engine::EndDragHandler {
public:
    Engine::Ref<Engine::SceneObject> content;
    float speed = 12;  ///< Share of the remaining distance per second.

    void SubscribeCallback(Engine::LuaFunction f) { switchCallback = std::move(f); }
    void UnsubscribeCallback();
    int GetCurNodeCount();
    int GetMaxNodeCount();
    bool ToAppointNode(int appointNode);
    bool IsArrive() const { return isArrive; }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    void Update() override;
    void OnDestroy() override { UnsubscribeCallback(); }
    void CountNodes();
    Engine::RectLayout* Content() const;

    Engine::LuaFunction switchCallback;
    int nodeCount = 0;
    float nodeWidth = 0;
    int curNode = 0, targetNode = 0;
    float lastTouchPos = 0, curTouchPos = 0;
    bool isTouch = false, switchTargetIsLeft = false, offsetIsLeft = false, isArrive = true;
};

}  // namespace Corvane
