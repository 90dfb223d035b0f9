#pragma once

#include "engine/scene/scene_object.h"

/// Scene and template files: trees of scene objects as JSON of their saved settings, read and
/// written through the type declarations.
///
///     {"name": "Panel", "layer": 5, "children": [...],
///      "components": [{"type": "Engine.Transform", "localPosition": [0, 40, 0]},
///                     {"type": "Game.Blinker", "id": "blinker", "target": "#lamp"}]}
///
/// An object or a component may carry an "id" that "#id" names anywhere in the same file; where a
/// component is wanted, an object's id names its first component of that type. A transform among
/// the components sets the object's transform, and its type. "@name" and "@bundle:name" name
/// assets, as in every file of a bundle. A setting named as one of the entry's own members is
/// written with a leading "$" (`{"type": "Game.Sound", "$type": 2}`), as any setting may be.
namespace Engine::TreeFile {

/// The members of an object's entry and of a component's entry that are the file's own.
inline constexpr std::string_view objectMembers[] = {"name", "id", "components", "children"};
inline constexpr std::string_view componentMembers[] = {"type", "id"};

/// Builds dormant roots from a list of object descriptions, or throws an error that names the
/// object and the setting; nothing that was built is left behind.
std::vector<Ref<SceneObject>> Build(const Value& objects);
Ref<SceneObject> BuildOne(const Value& object);

/// Describes the trees under `roots`. References to objects and components among them become ids,
/// and references to assets that bundles made become "@bundle:name". Throws for a reference to any
/// other object.
Value Describe(std::span<const SceneObject* const> roots);

}  // namespace Engine::TreeFile
