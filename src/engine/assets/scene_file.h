#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/bundle.h"
#include "engine/assets/importer.h"

namespace Engine {

/// A scene in a bundle: `{"objects": [...]}`, each object as `tree_file.h` describes it.
class SceneFile final : public Asset {
public:
    Value objects;
    WeakRef<Bundle> bundle;  ///< Where its references to assets lead.

    /// Replaces the scene by a new copy of this one, named after the file. Its references are
    /// resolved now, so the bundles that it names must be open. Throws, naming the file and the
    /// setting, and leaving the scene as it was.
    void Open() const;

    /// Imports ".scene" files; each is checked by building it once.
    static Ref<Object> Import(const AssetFile& file);
};

/// Imports ".template" files: one object with all below it, kept as a dormant root that
/// `Instantiate` copies into the scene.
Ref<Object> ImportTemplate(const AssetFile& file);

}  // namespace Engine
