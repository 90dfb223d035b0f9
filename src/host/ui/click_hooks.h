#pragma once

#include "engine/base/function.h"

namespace Engine {
class SceneObject;
}

namespace Corvane {

/// The tutorial and replacement hooks that Lua installs on a clickable control: the tutorial hook
/// runs once, before the next click; the replacement runs in place of the next click, or of every
/// later one when it is kept. Each is cleared before it is called, so that an error in it does
/// not make it run again. Main thread only.
struct ClickHooks {
    Engine::LuaFunction tutorial;
    Engine::LuaFunction replacement;
    bool replaceForever = false;

    /// Runs the tutorial hook with `object`, when it is armed.
    void RunTutorial(Engine::SceneObject& object);
    /// Runs the replacement with `object`, when there is one; says whether it ran.
    bool RunReplacement(Engine::SceneObject& object);
};

}  // namespace Corvane
