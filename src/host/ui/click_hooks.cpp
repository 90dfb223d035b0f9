/*
 * Calls each hook through a local variable, so the function stays alive while it runs and a hook
 * that installs a new one during its call does not have it wiped afterwards.
 */
#include "host/ui/click_hooks.h"

#include "engine/scene/scene_object.h"

namespace Corvane {

void ClickHooks::RunTutorial(Engine::SceneObject& object) {
    if (!tutorial) return;
    const Engine::LuaFunction hook = std::move(tutorial);
    tutorial = nullptr;
    hook.Call(Engine::Ref<Engine::SceneObject>(&object));
}

bool ClickHooks::RunReplacement(Engine::SceneObject& object) {
    if (!replacement) return false;
    const Engine::LuaFunction hook = replacement;
    if (!replaceForever) replacement = nullptr;
    hook.Call(Engine::Ref<Engine::SceneObject>(&object));
    return true;
}

}  // namespace Corvane
