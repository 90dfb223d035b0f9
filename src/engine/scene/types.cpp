/*
 * Registers the scene layer's types: the names their members go by, the C++ functions behind them
 * and flags such as `Saved` and `Scripted`. DeclareSceneTypes passes one `Declarations` through
 * four groups, which fill it in turn. Members that fit as they are go in as member pointers. Small
 * lambdas and helpers adapt the rest, by filling in optional arguments that were left out or by
 * stepping from a component to its object.
 */
#include "engine/scene/types.h"

#include "engine/scene/application.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/log_messages.h"
#include "engine/scene/lua_driver.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/script_task.h"
#include "engine/script/declare.h"

namespace Engine {
namespace {

using Components = std::vector<Ref<Component>>;

// With the overload below, lets DeclareLookups write each lookup once: an object stands for
// itself, a component for its owner.
SceneObject& HolderOf(SceneObject& object) {
    return object;
}
SceneObject& HolderOf(Component& component) {
    return component.Owner();
}

// Takes the list by value, so the erasing touches only this copy. The components that remain keep
// their order, which GetComponentInChildren relies on when it takes the first.
Components Filter(Components components, const Type& type) {
    std::erase_if(components, [&](const auto& each) { return !each->GetType().IsA(type); });
    return components;
}

// The wanted type is known only at run time, so this gathers everything as plain `Component` and
// filters afterwards. Leaving out `inactiveToo` means false.
Components InChildren(SceneObject& object, const Type& type, std::optional<bool> inactiveToo) {
    return Filter(object.GetComponentsInChildren<Component>(inactiveToo.value_or(false)), type);
}

/// Scene objects and components answer the same questions.
template <class T>
void DeclareLookups(Members<T> members) {
    members
        .Method("GetComponent(type)",
                [](T& self, const Type& type) { return HolderOf(self).GetComponent(type); })
        .Method("GetComponents(type)",
                [](T& self, const Type& type) {
                    return Filter(HolderOf(self).template GetComponents<Component>(), type);
                })
        .Method("GetComponentsInChildren(type, includeInactive)",
                [](T& self, const Type& type, std::optional<bool> inactiveToo) {
                    return InChildren(HolderOf(self), type, inactiveToo);
                })
        .Method("GetComponentInChildren(type, includeInactive)",
                [](T& self, const Type& type, std::optional<bool> inactiveToo) {
                    // Builds the whole filtered list even though one component is wanted; the
                    // first in the order of GetComponentsInChildren wins, and no match gives an
                    // empty reference.
                    const Components found = InChildren(HolderOf(self), type, inactiveToo);
                    return found.empty() ? nullptr : found.front();
                })
        .Method("GetComponentInParent(type)", [](T& self, const Type& type) {
            // The walk begins at the object itself, so its own component wins over a parent's.
            // With matches on both the parent and the grandparent, the parent's is returned. Past
            // the root `at` becomes null and the result stays empty.
            Ref<Component> found;
            for (SceneObject* at = &HolderOf(self); at && !found; at = at->Parent()) {
                found = at->GetComponent(type);
            }
            return found;
        });
}

// A component has no name of its own here and answers with its object's. The property has no
// setter, so renaming goes through the object.
std::string NameOfOwner(const Component& component) {
    return component.Owner().name;
}

// A property setter gets just the new value, while SetParent takes a second argument whose default
// is lost through a member pointer. This wrapper applies that default, `Keep::Local`, so assigning
// `parent` can move the object in the world: local (1, 0, 0) under a parent at (5, 0, 0),
// unrotated and unscaled, ends up at (6, 0, 0).
void Reparent(Transform& transform, Ref<Transform> parent) {
    transform.SetParent(std::move(parent));
}

void DeclareObjects(Declarations& types) {
    types.Extend<Object>().Static(
        "Instantiate(original, parent)", [](const Object& original, Transform* parent) {
            // Scripts pass a transform as the parent, but Instantiate wants the scene object that
            // owns it; no parent becomes a null pointer.
            return Instantiate(original, parent ? &parent->Owner() : nullptr);
        });

    // `active` lacks the `Scripted` flag, so the Lua binding passes it over. It shares its getter
    // with `activeSelf`, which has no setter; a change goes through `SetActive`.
    DeclareLookups(
        types.Class<SceneObject>("Engine.SceneObject")
            .Static("New(name)",
                    [](std::optional<std::string> name) {
                        // An empty string still counts as a given name; only a missing one leaves
                        // the choice to Create.
                        return name ? SceneObject::Create(*name) : SceneObject::Create();
                    })
            .Static<&Scene::Find>("Find(path)")
            .Static<&Scene::FindWithTag>("FindWithTag(tag)")
            .Field<&SceneObject::name>("name")
            .Field<&SceneObject::tag>("tag", Saved | Scripted)
            .Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer", Saved | Scripted)
            .Property<&SceneObject::ActiveSelf, &SceneObject::SetActive>("active", Saved)
            .Property<&SceneObject::ActiveSelf>("activeSelf")
            .Property<&SceneObject::ActiveInHierarchy>("activeInHierarchy")
            .Property<&SceneObject::GetTransform>("transform")
            .Method<&SceneObject::SetActive>("SetActive(on)")
            .Method("AddComponent(type)", [](SceneObject& object, const Type& type) {
                return object.AddComponent(type);
            }));

    DeclareLookups(types.Class<Component>("Engine.Component")
                       .Property<&Component::Owner>("sceneObject")
                       .Property<&Component::GetTransform>("transform")
                       .Property<&NameOfOwner>("name"));

    types.Class<Behaviour, Component>("Engine.Behaviour")
        .Property<&Behaviour::Enabled, &Behaviour::SetEnabled>("enabled", Saved | Scripted)
        .Property<&Behaviour::IsActiveAndEnabled>("isActiveAndEnabled");

    types.Class<LuaDriver, Behaviour>("Engine.LuaDriver").Hidden();
}

// The local position, rotation and scale are `Saved`. The world values are not, since they follow
// from the local ones and the parents. `localEulerAngles` is another view of the same stored
// rotation, hence `Derived`.
void DeclareTransform(Declarations& types) {
    using T = Transform;
    types.Class<T, Component>("Engine.Transform")
        .Property<&T::LocalPosition, &T::SetLocalPosition>("localPosition", Saved | Scripted)
        .Property<&T::LocalRotation, &T::SetLocalRotation>("localRotation", Saved | Scripted)
        .Property<&T::LocalEulerAngles, &T::SetLocalEulerAngles>("localEulerAngles",
                                                                 Saved | Scripted | Derived)
        .Property<&T::LocalScale, &T::SetLocalScale>("localScale", Saved | Scripted)
        .Property<&T::Position, &T::SetPosition>("position")
        .Property<&T::Rotation, &T::SetRotation>("rotation")
        .Property<&T::LossyScale>("lossyScale")
        .Property<&T::Parent, &Reparent>("parent")
        .Property<&T::ChildCount>("childCount")
        .Method<&T::GetChild>("GetChild(index)")
        .Method<&T::Find>("Find(path)")
        .Method<&T::TransformPoint>("TransformPoint(point)")
        .Method<&T::InverseTransformPoint>("InverseTransformPoint(point)")
        .Method("SetParent(parent, keepWorldPlacement)",
                [](T& self, Ref<T> parent, std::optional<bool> keepWorld) {
                    // Without the flag this does the same as assigning `parent`; true keeps the
                    // world placement instead.
                    self.SetParent(parent, keepWorld.value_or(false) ? Keep::World : Keep::Local);
                })
        .Method("GetSiblingIndex", [](T& self) { return self.Owner().SiblingIndex(); })
        .Method("SetSiblingIndex(index)",
                [](T& self, int index) { self.Owner().SetSiblingIndex(index); })
        .Method("SetAsLastSibling", [](T& self) { self.Owner().SetSiblingIndex(INT32_MAX); });
}

void DeclareLoop(Declarations& types) {
    // Of these only `timeScale` can be set; `fixedDeltaTime` is registered as a constant value and
    // not as a getter.
    types.Module("Engine.Time")
        .StaticProperty<&Time::FrameCount>("frameCount")
        .StaticProperty<&Time::Now>("time")
        .StaticProperty<&Time::Delta>("deltaTime")
        .StaticProperty<&Time::UnscaledNow>("unscaledTime")
        .StaticProperty<&Time::UnscaledDelta>("unscaledDeltaTime")
        .StaticProperty<&Time::Realtime>("realtime")
        .StaticProperty<&Time::Scale, &Time::SetScale>("timeScale")
        .Constant("fixedDeltaTime", Time::fixedDelta);

    // Quit without a status exits with 0.
    types.Module("Engine.Application")
        .Static("Quit(status)",
                [](std::optional<int> status) { Application::Quit(status.value_or(0)); })
        .StaticProperty<&Application::TargetFrameRate, &Application::SetTargetFrameRate>(
            "targetFrameRate");

    types.Module("Engine.Scene")
        .StaticProperty<&Scene::Name>("name")
        .Static<&Scene::KeepAcrossScenes>("KeepAcrossScenes(object)")
        .Static<&LayerNamed>("LayerNamed(name)");

    types.Class<ScriptTask>("Engine.Task")
        .Method<&ScriptTask::Start>("Start")
        .Method<&ScriptTask::Stop>("Stop")
        .Method<&ScriptTask::Watch>("Watch")
        .Property<&ScriptTask::IsDone>("isDone")
        .Property<&ScriptTask::IsSettled>("isSettled")
        .Property<&ScriptTask::Failure>("error");
}

// Makes a new view on each read, so two reads of the property give two objects over the log event.
Ref<EventView> LogMessages() {
    return Make<EventView>(nullptr, LogMessageReceived());
}

void DeclarePhysics(Declarations& types) {
    types.Enum<LogType>("Engine.LogType", {{"Error", LogType::Error},
                                           {"Assert", LogType::Assert},
                                           {"Warning", LogType::Warning},
                                           {"Log", LogType::Log},
                                           {"Exception", LogType::Exception}});
    // DeclareLoop has already used this module name; this adds one more property under it.
    types.Module("Engine.Application").StaticProperty<&LogMessages>("logMessageReceived");

    // The members shared by all shapes are declared once on `Collider`; the box and the sphere
    // name it as their base and add only their own dimension.
    types.Class<Collider, Behaviour>("Engine.Collider")
        .Field<&Collider::isTrigger>("isTrigger", Saved | Scripted)
        .Field<&Collider::center>("center", Saved | Scripted)
        .Method("Raycast(ray)",
                [](Collider& collider, const Ray& ray) { return collider.Raycast(ray); });
    types.Class<BoxCollider, Collider>("Engine.BoxCollider")
        .Field<&BoxCollider::size>("size", Saved | Scripted);
    types.Class<SphereCollider, Collider>("Engine.SphereCollider")
        .Field<&SphereCollider::radius>("radius", Saved | Scripted);

    using Physics::RaycastHit;
    // Declared as a record, whose instance fields get no getter or setter closures from
    // PushDescription.
    types.Record<RaycastHit>("Engine.RaycastHit")
        .Field<&RaycastHit::collider>("collider")
        .Field<&RaycastHit::point>("point")
        .Field<&RaycastHit::distance>("distance");
    types.Module("Engine.Physics")
        .Constant("AllLayers", Physics::allLayers)
        .Static("Raycast(ray, maxDistance, layerMask)",
                [](const Ray& ray, std::optional<float> maxDistance, std::optional<int> mask) {
                    // A left-out distance becomes 1e30, a very large but finite limit, and a
                    // left-out mask takes in all layers. Passing 0 as the mask is not the same as
                    // leaving it out, since `value_or` replaces only a missing value.
                    return Physics::Raycast(ray, maxDistance.value_or(1e30f),
                                            mask.value_or(Physics::allLayers));
                })
        .Static("RaycastAll(ray, maxDistance, layerMask)",
                [](const Ray& ray, std::optional<float> maxDistance, std::optional<int> mask) {
                    // Uses the same defaults as the single raycast, so both search the same range
                    // and layers when given the same arguments.
                    return Physics::RaycastAll(ray, maxDistance.value_or(1e30f),
                                               mask.value_or(Physics::allLayers));
                });
}

}  // namespace

// DeclareObjects goes first because it declares `Component` and `Behaviour`, which the transform
// and the colliders name as their bases. A new group that derives from either belongs after it.
void DeclareSceneTypes(Declarations& types) {
    DeclareObjects(types);
    DeclareTransform(types);
    DeclareLoop(types);
    DeclarePhysics(types);
}

}  // namespace Engine
