/*
 * Times frames in which many scene objects each call an empty Lua function through their delegate,
 * and counts the allocations of one such frame. The time is set against the same number of bare
 * lua_pcalls, so the ratio shows what the engine and the delegate add to the call itself. Objects
 * are built before the timed loop and destroyed after it.
 */
#include "engine/audio/types.h"
#include "engine/motion/types.h"
#include "engine/scene/frame.h"
#include "engine/toolkit/types.h"
#include "host/luautil/lua_delegate_behavior.h"
#include "host/types.h"
#include "support/goals.h"

namespace {

using namespace Engine;
using Corvane::LuaDelegateBehavior;

/// `count` objects, each with a delegate whose update function is empty, as the floor's is.
std::vector<Ref<SceneObject>> Delegates(int count) {
    // A static's initialiser runs once, which keeps the declarations from being repeated by later
    // calls.
    static const bool declared = [] {
        Bench::Declare({DeclareMotionTypes, DeclareAudioTypes, DeclareToolkitTypes,
                        Corvane::DeclareHostTypes});
        return true;
    }();
    (void)declared;
    LuaState& lua = Bench::Lua();
    lua.DoString("function tick(o) end", "bench");
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("delegate");
        const Ref<LuaDelegateBehavior> delegate = object->AddComponent<LuaDelegateBehavior>();
        // The chunk returns the one global `tick`, so all delegates call the same Lua function.
        delegate->SetOnUpdateDelegate(lua.DoString("return tick", "bench").First().As<Function>());
        objects.push_back(object);
    }
    Frame::Step(1.0 / 60);  // their starts
    return objects;
}

void Clear(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) object->Destroy();
    // Gives the engine a frame to finish with the destroyed objects before the next run builds its
    // own.
    Frame::Step(1.0 / 60);
}

Bench::Run Frames(int count) {
    return [count](benchmark::State& state) {
        const std::vector<Ref<SceneObject>> objects = Delegates(count);
        for (auto _ : state) Frame::Step(1.0 / 60);
        Clear(objects);
    };
}

double FrameAllocations() {
    const std::vector<Ref<SceneObject>> objects = Delegates(10000);
    Frame::Step(1.0 / 60);
    const double count = Bench::Allocations([] { Frame::Step(1.0 / 60); });
    Clear(objects);
    return count;
}

const Bench::Ratio updates("A frame of 10,000 delegates with an update function", Frames(10000),
                           "bare lua_pcalls", Bench::BarePcalls(10000), 2.5);
const Bench::Count updateMemory("Allocations in that frame", FrameAllocations, 0);

}  // namespace
