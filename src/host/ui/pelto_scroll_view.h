#pragma once

#include "engine/motion/tween.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/scroll_rect.h"
#include "host/ui/lua_handles.h"

namespace Corvane {

/// A scroll view of equal nodes, the children of its content, that snaps to a chosen node: nodes
/// near the `center` marker grow as the content moves, and Lua hears of them, of the node that a
/// drag ended on, and of the end of a snap. Node numbers reach Lua from 1. The content carries the
/// linear layout group of the scroll axis. The UI input lock does not apply. Main thread only.
class PeltoScrollView final : public Engine::ScrollRect {
public:
    Engine::Ref<Engine::Transform> center;
    Engine::Vector2 nodeSize;
    float maxScale = 1;
    float minScale = 0.8f;
    float moveSpeed = 0.3f;  ///< Seconds of a snap.
    float gapCenter = 200;
    bool adaptive = true;
    std::string seEffect = "system/25_huadong.wav";  ///< Kept for scripts; no sound is played.
    int ChooseId = 0;                                ///< From 0; −1 after a drag over no nodes.

    void SetLuaCallBack(Engine::LuaFunction f) { switchCallback = handles.Keep(std::move(f)); }
    void SetEndCallBack(Engine::LuaFunction f) { endCallback = handles.Keep(std::move(f)); }
    /// Chooses the node numbered from 1 and snaps to it, at once when `isNotMove` holds.
    void ToAppointNode(int appointNode, bool isNotMove = false);
    bool IsEnd() const { return isEnd; }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateNode();
    void ScaleNearCenter();
    Engine::LinearLayoutGroup* Group() const;
    float CalculateTargetNodePos() const;
    void EndMove(bool isNotMove);

    std::vector<Engine::Ref<Engine::Transform>> allNodes;
    LuaHandles handles;
    Engine::LuaFunction switchCallback, endCallback;
    Engine::Ref<Engine::Tween> tween;
    bool isEnd = false;
};

}  // namespace Corvane
