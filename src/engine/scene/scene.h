#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// The one scene: the roots of all objects that are not dormant.
class Scene {
public:
    static const std::string& Name();
    static std::span<SceneObject* const> Roots() { return RootList(); }

    /// The first active object of that name. A name with slashes is a path from such an object,
    /// and one that begins with a slash a path from a root.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// Keeps the tree that `object` belongs to when another scene is loaded.
    static void KeepAcrossScenes(SceneObject& object);

    /// Destroys every root that is not kept, then lets the dormant `roots` enter, in order.
    static void Replace(std::string name, const std::vector<Ref<SceneObject>>& roots);

    /// Destroys everything, the kept roots last and in reverse order.
    static void Clear();

    /// Changes whenever an object is added, removed, moved in the hierarchy, shown, hidden or put
    /// on another layer, or gains or loses a component.
    static std::uint64_t Revision() { return revision; }

private:
    friend class SceneObject;

    static std::vector<SceneObject*>& RootList();
    static void NoteChange() { ++revision; }

    static inline std::uint64_t revision = 1;
};

/// The number of a named layer: "Default" is 0 and "UI" 5. Throws for any other name.
int LayerNamed(std::string_view name);

}  // namespace Engine
