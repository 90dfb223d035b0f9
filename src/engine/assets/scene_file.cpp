/*
 * Turns scene and template files into assets by building their object trees. A scene keeps its
 * parsed description and builds a fresh tree at each `Open`, whereas a template is built once, at
 * import. Both go through `TreeFile`, which makes dormant roots.
 */
#include "engine/assets/scene_file.h"

#include "engine/assets/import.h"
#include "engine/assets/tree_file.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/scene.h"

namespace Engine {

Ref<Object> SceneFile::Import(const AssetFile& file) {
    const Value description = ParseJson(file.bytes, JsonMembers::Unique);
    const Value objects = description.Is(Value::Kind::Table) ? description["objects"] : Value();
    if (!objects.Is(Value::Kind::Table)) throw Error("a scene lists its \"objects\"");
    // The roots serve only as a check, so they are destroyed at once; a faulty file throws before
    // any asset is made.
    for (const Ref<SceneObject>& root : TreeFile::Build(objects)) root->DestroyImmediate();
    const Ref<SceneFile> scene = Make<SceneFile>();
    scene->objects = objects;
    scene->bundle = file.bundle;
    return scene;
}

void SceneFile::Open() const {
    // The member is a weak reference; this strong one keeps the bundle alive during the build.
    const Ref<Bundle> from = bundle;
    if (!from || !from->IsOpen()) throw Error("the bundle of the scene {} is not open", name);
    std::vector<Ref<SceneObject>> roots;
    try {
        const ImportScope scope(*from);
        roots = TreeFile::Build(objects);
    } catch (const std::exception& error) {
        throw Error("{}/{}: {}", from->Name(), name, error.what());
    }
    // Reached only when the whole tree was built, so a failed build leaves the current scene in
    // place.
    Scene::Replace(name, roots);
}

Ref<Object> ImportTemplate(const AssetFile& file) {
    Value description = ParseJson(file.bytes, JsonMembers::Unique);
    if (description.Is(Value::Kind::Table) && description["name"].IsNil()) {
        // A template without a name takes that of its file: "ui/Lamp.template" gives "Lamp". A
        // description that is no table passes unchanged and is rejected by the builder.
        std::vector<Table::Entry> entries{
            {Value("name"), Value(std::string(Files::StemOf(Files::NameOf(file.path))))}};
        for (auto& entry : description.As<Table>().Entries()) entries.push_back(std::move(entry));
        description = ToValue(Table::Map(std::move(entries)));
    }
    return TreeFile::BuildOne(description);
}

}  // namespace Engine
