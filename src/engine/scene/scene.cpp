/*
 * Keeps the list of root objects and the scene's name, and searches, replaces and clears the
 * hierarchy. Objects marked as kept survive Replace but not Clear. Searches go through the roots
 * in order and pass over inactive objects.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace Engine {
namespace {

struct State {
    std::string name;
    std::vector<SceneObject*> roots;
    // Weak, so the entry of a destroyed object turns null; KeepAcrossScenes removes such entries.
    std::vector<WeakRef<SceneObject>> kept;
};

/// The first object that `match` gives for an active one, in the order of the hierarchy.
template <class Match>
Ref<SceneObject> Search(Match match) {
    Ref<SceneObject> found;
    for (const SceneObject* root : Scene::Roots()) {
        root->Walk([&](SceneObject& object) {
            // Once something is found, `match` is not asked again, so the first result stands.
            if (found || !object.ActiveInHierarchy()) return false;
            found = match(object);
            return true;
        });
        if (found) break;
    }
    return found;
}

bool IsKept(const SceneObject* root) {
    return std::ranges::any_of(Global<State>().kept,
                               [root](const WeakRef<SceneObject>& kept) { return kept == root; });
}

void DestroyUnkept() {
    // Goes through a copy, since destroying a root changes the live list. An object that has
    // gained a parent meanwhile is no longer a root and is passed over.
    const std::vector<SceneObject*> roots = Global<State>().roots;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (!(*root)->Parent() && !IsKept(*root)) (*root)->DestroyImmediate();
    }
}

}  // namespace

const std::string& Scene::Name() {
    return Global<State>().name;
}

std::vector<SceneObject*>& Scene::RootList() {
    return Global<State>().roots;
}

Ref<SceneObject> Scene::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    // For "/A/B/C", `first` is "A" and FindChild gets "/B/C". If that leads to no active object,
    // the search goes on to the next object named "A".
    const std::string_view first = path.substr(0, path.find('/'));
    return Search([&](const SceneObject& object) -> Ref<SceneObject> {
        if (object.name != first || (fromRoot && object.Parent())) return nullptr;
        const Ref<SceneObject> found = object.FindChild(path.substr(first.size()));
        return found && found->ActiveInHierarchy() ? found : nullptr;
    });
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
    return Search([&](SceneObject& object) { return object.tag == tag ? &object : nullptr; });
}

void Scene::KeepAcrossScenes(SceneObject& object) {
    // Climbs to the root, because only roots are compared with the kept list.
    if (object.Parent()) return KeepAcrossScenes(*object.Parent());
    auto& kept = Global<State>().kept;
    std::erase(kept, nullptr);
    if (!IsKept(&object)) kept.emplace_back(object);
}

void Scene::Replace(std::string name, const std::vector<Ref<SceneObject>>& roots) {
    DestroyUnkept();
    // Set between the two steps: objects being destroyed still see the old name, those that enter
    // see the new one.
    Global<State>().name = std::move(name);
    for (const Ref<SceneObject>& root : roots) {
        if (root) root->EnterScene();
    }
}

void Scene::Clear() {
    DestroyUnkept();
    // Emptied before the loop, so that anything marked as kept during the destruction goes into a
    // new list.
    const auto kept = std::exchange(Global<State>().kept, {});
    for (auto root = kept.rbegin(); root != kept.rend(); ++root) {
        if (*root) (*root)->DestroyImmediate();
    }
    // Code that runs during the destruction may have kept or created objects; forgetting the marks
    // lets the last pass destroy those roots too.
    Global<State>().kept.clear();
    DestroyUnkept();
}

int LayerNamed(std::string_view name) {
    if (name == "Default") return 0;
    if (name == "UI") return 5;
    throw Error("there is no layer \"{}\"", name);
}

}  // namespace Engine
