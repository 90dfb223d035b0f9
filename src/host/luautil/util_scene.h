#pragma once

#include "engine/base/function.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/behaviour.h"

/// The members of `Util` that make, find and change scene objects, and two motions. Main thread
/// only. An object may be given as the scene object or as any of its components.
namespace Engine {
class Camera;
}

namespace Corvane::Util {

Engine::Ref<Engine::SceneObject> NewGameObject();
/// A new object of a declared class that can be made on its own. Throws for any other.
Engine::Ref<Engine::Object> NewObjectByType(const Engine::Type& type);

/// The object at `subnode` below the given one, or nothing.
Engine::Ref<Engine::SceneObject> Child(const Engine::Ref<Engine::Object>& go,
                                       const std::string& subnode);
/// The same from the parent; nothing for a root.
Engine::Ref<Engine::SceneObject> Peer(const Engine::Ref<Engine::Object>& go,
                                      const std::string& subnode);
/// The path below each node first, then each child's subtree in turn.
Engine::Ref<Engine::Transform> FindChild(const Engine::Ref<Engine::Transform>& trans,
                                         const std::string& goName);
/// Destroys the children, last first, when the frame ends.
void ClearChild(const Engine::Ref<Engine::Transform>& transform);
void ModifyLayer(Engine::Transform& transform, int layer);
void SetBehaviorEnable(Engine::Behaviour& behaviour, bool enabled);
void SetMonoState(Engine::Behaviour& behaviour, bool enabled);

/// The first enabled camera of an active object, in the order they were enabled, that draws to
/// the screen as a base camera and is not named "BGFlowerCamera"; nothing when none is.
Engine::Ref<Engine::Camera> GetMainCamera();

/// Applies the animator's pose now, while it is disabled, and enables it again when the tweens
/// next play.
void FixAnimationFrame(Engine::Animator& animator);

/// The point at `t` of a jump of `height` from `start` to `end`, in single precision. Only the
/// straight part is clamped to 0 .. 1, so beyond it the path falls away.
Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t);
Engine::Vector2 Parabola(Engine::Vector2 start, Engine::Vector2 end, float height, float t);
/// Moves the transform along that jump over `t` seconds.
void DoPartial(Engine::Transform& transform, Engine::Vector3 start, Engine::Vector3 end,
               float height, float t);
/// A float tween whose steps go to `luafunc` and whose end calls `onend`, both unguarded.
Engine::Ref<Engine::Tween> TwirlaTo(float from, float to, float time, Engine::LuaFunction luafunc,
                                    Engine::LuaFunction onend);

/// Destroys every `T` on the object when the frame ends, and adds a new one.
template <class T>
Engine::Ref<T> Add(Engine::SceneObject* object) {
    if (!object) return nullptr;
    for (const Engine::Ref<T>& old : object->GetComponents<T>()) old->Destroy();
    return object->AddComponent<T>();
}

/// The first `T` on the object at `subnode` below the given one.
template <class T>
Engine::Ref<T> Get(Engine::SceneObject* object, std::string_view subnode) {
    if (!object) return nullptr;
    const Engine::Ref<Engine::SceneObject> found = object->FindChild(subnode);
    return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace Corvane::Util

namespace Corvane::ExtensionUtil {

/// The names from the root down, joined by "/".
std::string GetPath(const Engine::Transform& transform);

}  // namespace Corvane::ExtensionUtil
