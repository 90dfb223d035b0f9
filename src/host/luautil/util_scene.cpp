/*
 * Creates, finds and destroys scene objects, and runs two motions driven by tweens. The lookups
 * that accept either kind of object first reduce it to its scene object through `HolderOf`, and a
 * null there travels on as an empty result, not as an error. Each motion keeps its current value
 * in a shared float that the tween's getter and setter both capture, so it outlives the function
 * that started the tween. Callbacks that touch an engine object later hold it weakly, because it
 * may be gone by the time they run.
 */
#include "host/luautil/util_scene.h"

#include <algorithm>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/motion/motion.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "host/luautil/util_scene.h"

namespace Corvane::Util {
namespace {

// An object that is neither a scene object nor a component gives null, which `Child` and `Peer`
// turn into an empty result.
Engine::SceneObject* HolderOf(const Engine::Ref<Engine::Object>& given) {
    if (auto* object = dynamic_cast<Engine::SceneObject*>(given.Get())) return object;
    if (auto* component = dynamic_cast<Engine::Component*>(given.Get())) {
        return &component->Owner();
    }
    return nullptr;
}

}  // namespace

Engine::Ref<Engine::SceneObject> NewGameObject() {
    return Engine::SceneObject::Create();
}

Engine::Ref<Engine::Object> NewObjectByType(const Engine::Type& type) {
    // A scene object is made into the scene, as its own constructor does.
    if (&type == &Engine::TypeOf<Engine::SceneObject>()) return NewGameObject();
    const bool component = type.IsA(Engine::TypeOf<Engine::Component>());
    // The exact scene object type has already returned above, so the last test here refuses only
    // classes derived from it. A type without a `create` function is refused before that function
    // could be called.
    if (!type.create || component || type.IsA(Engine::TypeOf<Engine::SceneObject>())) {
        throw Engine::Error("{} has no constructor without arguments", type.name);
    }
    return type.create();
}

Engine::Ref<Engine::SceneObject> Child(const Engine::Ref<Engine::Object>& go,
                                       const std::string& subnode) {
    Engine::SceneObject* object = HolderOf(go);
    return object ? object->FindChild(subnode) : nullptr;
}

Engine::Ref<Engine::SceneObject> Peer(const Engine::Ref<Engine::Object>& go,
                                      const std::string& subnode) {
    Engine::SceneObject* object = HolderOf(go);
    // The search starts at the parent, so the path can also lead back to the given object itself.
    if (!object || !object->Parent()) return nullptr;
    return object->Parent()->FindChild(subnode);
}

Engine::Ref<Engine::Transform> FindChild(const Engine::Ref<Engine::Transform>& trans,
                                         const std::string& goName) {
    if (!trans) return nullptr;
    if (const Engine::Ref<Engine::Transform> found = trans->Find(goName)) return found;
    // A child's whole subtree is finished before the next child is looked at. With A/C/X and B/X
    // below the start, a search for "X" gives A/C/X, although B/X is nearer to the start.
    for (int i = 0; i < trans->ChildCount(); ++i) {
        if (auto found = FindChild(&trans->GetChild(i), goName)) return found;
    }
    return nullptr;
}

void ClearChild(const Engine::Ref<Engine::Transform>& transform) {
    if (!transform) return;
    // The test comes before the decrement, so three children are visited as 2, 1, 0 and an empty
    // node is skipped. Since destruction waits for the end of the frame, code that runs later in
    // the same frame can still meet these children.
    for (int i = transform->ChildCount(); i-- > 0;) transform->GetChild(i).Owner().Destroy();
}

void ModifyLayer(Engine::Transform& transform, int layer) {
    transform.Owner().SetLayerOfTree(layer);
}

void SetBehaviorEnable(Engine::Behaviour& behaviour, bool enabled) {
    behaviour.SetEnabled(enabled);
}

// Has the same effect as `SetBehaviorEnable`; a change to one probably belongs in the other.
void SetMonoState(Engine::Behaviour& behaviour, bool enabled) {
    behaviour.SetEnabled(enabled);
}

Engine::Ref<Engine::Camera> GetMainCamera() {
    for (Engine::Camera* camera : Engine::Camera::Enabled()) {
        if (camera->Owner().name == "BGFlowerCamera" || camera->targetTexture) continue;
        // The qualified call is needed because the camera's own static `Enabled`, the list walked
        // by this loop, hides the inherited state of the behaviour.
        if (camera->Behaviour::Enabled() && camera->kind == Engine::CameraKind::Base) return camera;
    }
    return nullptr;
}

void FixAnimationFrame(Engine::Animator& animator) {
    animator.SetEnabled(false);
    // Evaluating with a step of zero applies the pose without moving the animation forward.
    animator.Evaluate(0);
    Engine::Log::Info("FixAnimationFrame");
    // If the animator is destroyed before the sequence runs, the weak reference tests false and
    // the callback does nothing.
    const Engine::WeakRef<Engine::Animator> held = &animator;
    Engine::Sequence::Start()->AppendInterval(0).AppendCallback([held] {
        if (held) held->SetEnabled(true);
    });
}

Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t) {
    const float c = t > 0 ? std::min(t, 1.0f) : 0.0f;  // NaN too gives 0
    const float x = start.x + (end.x - start.x) * c;
    const float z = start.z + (end.z - start.z) * c;
    // The arc is 4 * height * (t - t²), added to the straight line. With height 2 and both ends at
    // y = 0, t = 0.5 gives a rise of 0.5 and so y = 2, the full height; t = 0 and t = 1 give 0; t
    // = 1.5 gives -6, as `rise` uses the unclamped t. A NaN t therefore still makes y NaN, while x
    // and z stay at the start.
    const float rise = height * t - height * t * t;
    const float y = 4 * rise + start.y + (end.y - start.y) * c;
    return {x, y, z};
}

Engine::Vector2 Parabola(Engine::Vector2 start, Engine::Vector2 end, float height, float t) {
    // The height is applied to y, as in three dimensions, and z is dropped from the result.
    return Parabola(Engine::WithZ(start), Engine::WithZ(end), height, t).XY();
}

void DoPartial(Engine::Transform& transform, Engine::Vector3 start, Engine::Vector3 end,
               float height, float t) {
    // Here `t` is the duration in seconds, while the tweened value `now` is the progress from 0 to
    // 1 that `Parabola` takes as its own `t`.
    auto value = std::make_shared<float>(0.0f);
    const Engine::WeakRef<Engine::Transform> moved = &transform;
    Engine::Motion::To<float>([value] { return *value; },
                              [value, moved, start, end, height](float now) {
                                  *value = now;
                                  if (moved) moved->SetPosition(Parabola(start, end, height, now));
                              },
                              1.0f, t, &transform);
}

Engine::Ref<Engine::Tween> TwirlaTo(float from, float to, float time, Engine::LuaFunction luafunc,
                                    Engine::LuaFunction onend) {
    auto x = std::make_shared<float>(from);
    const Engine::Ref<Engine::Tween> tween = Engine::Motion::To<float>([x] { return *x; },
                                                                       [x, luafunc](float now) {
                                                                           *x = now;
                                                                           // The shared value is stored before the Lua call, so
                                                                           // the getter already reports the new value if the
                                                                           // script asks for it or the call throws.
                                                                           luafunc.Call(now);
                                                                       },
                                                                       to, time);
    // An empty `onend` leaves the tween's own completion callback untouched.
    if (onend) tween->onComplete = onend;
    return tween;
}

}  // namespace Corvane::Util

namespace Corvane::ExtensionUtil {

std::string GetPath(const Engine::Transform& transform) {
    return transform.Owner().Path();
}

}  // namespace Corvane::ExtensionUtil
