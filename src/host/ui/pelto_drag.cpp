/*
 * Turns drag events into Lua calls that carry the name of the object under the pointer. Both
 * adapters share the begin and end reports and differ in the drag step: one falls back to a
 * physics ray, the other stays silent off the UI.
 */
#include "host/ui/pelto_drag.h"

#include "engine/base/log.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"

namespace Corvane::Scripts::Utility {

// No object gives no value, which stays distinct from an object with an empty name.
std::optional<std::string> DragReports::Under(const Engine::PointerEvent& event) {
    if (const Engine::SceneObject* object = event.pointerEnter.Get()) return object->name;
    return std::nullopt;
}

void DragReports::Begin(const Engine::PointerEvent& event) {
    const std::optional<std::string> under = Under(event);
    if (under && startDrag) startDrag.Call(*under);
}

void DragReports::End(const Engine::PointerEvent& event) {
    const std::optional<std::string> under = Under(event);
    if (!under) {
        if (endDrag) endDrag.Call();
        return;
    }
    Engine::Log::Info(event.ToString());
    if (endDrag) endDrag.Call(*under);
}

void PeltoDrag::OnDrag(Engine::PointerEvent& event) {
    if (const std::optional<std::string> under = Under(event)) {
        if (inDrag) inDrag.Call(*under);
        return;
    }
    // Reached only when the event names no object; a named one needs no camera.
    if (!camera) {
        Engine::Log::Error("场景摄像机未设置");
        return;
    }
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(event.position));
    if (!hit) {
        Engine::Log::Error("未检测到场景物体！");
        return;
    }
    if (inDrag) inDrag.Call(hit->collider->Owner().name);
}

void PeltoUIDrag::OnDrag(Engine::PointerEvent& event) {
    const std::optional<std::string> under = Under(event);
    if (under && inDrag) inDrag.Call(*under);
}

}  // namespace Corvane::Scripts::Utility
