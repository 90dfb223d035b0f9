/*
 * Ties Lua states to the frame loop. RunOwn runs an engine chunk whose results are functions for
 * the C++ side to call later: one resumes coroutines from a task of the owner, three raise the
 * beats from a behaviour's updates.
 */
#include "engine/scene/lua_driver.h"

#include "engine/base/callback.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr std::string_view coroutinesSource =
#include "coroutines.lua.inc"
    ;
constexpr std::string_view beatsSource =
#include "beats.lua.inc"
    ;

/// Runs one of the engine's own chunks, which gets a function that logs an error.
Results RunOwn(LuaState& lua, std::string_view source) {
    const Value report = ToValue(
        Callback<void(const Value&)>([](const Value& problem) { Log::Error(problem.ToString()); }));
    return lua.DoString(source, "[engine]", {&report, 1});
}

Task ResumeCoroutines(LuaFunction resumeDue) {
    // Guard catches an error from one call, so the loop still goes on in the next frame.
    while (resumeDue) {
        Guard([&] { resumeDue.Call(); });
        co_await NextFrame();
    }
}

}  // namespace

void OpenCoroutines(LuaState& lua, Behaviour& owner) {
    owner.StartTask(ResumeCoroutines(RunOwn(lua, coroutinesSource).First().As<LuaFunction>()));
}

Beats Beats::Open(LuaState& lua) {
    const Results raise = RunOwn(lua, beatsSource);
    // The chunk must return its functions in the order of the fields.
    return {raise[0].As<LuaFunction>(), raise[1].As<LuaFunction>(), raise[2].As<LuaFunction>()};
}

void LuaDriver::Update() {
    // Nothing is raised until beats has been set.
    if (beats.update) beats.update.Call();
}

void LuaDriver::LateUpdate() {
    if (beats.lateUpdate) beats.lateUpdate.Call();
}

void LuaDriver::FixedUpdate() {
    if (beats.fixedUpdate) beats.fixedUpdate.Call();
}

}  // namespace Engine
