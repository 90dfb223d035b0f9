#pragma once

#include <initializer_list>

#include "engine/assets/asset.h"
#include "engine/base/type.h"

namespace Engine {

class Bundle;

/// A file of a bundle that is being imported.
///
/// While an importer runs, `value.As<Ref<T>>()` resolves the names that files use for assets:
/// "@name" in the same bundle, "@bundle:name" in another, "@resources:name" among the packaged
/// resources.
struct AssetFile {
    std::string path;  ///< Within its bundle.
    std::string bytes;
    Bundle* bundle = nullptr;  ///< Where the file lies.

    /// The asset of another type that this same file gives, such as a sprite's texture.
    template <class T>
    Ref<T> LoadAs() const {
        return LoadAs(TypeOf<T>()).template As<T>();
    }
    Ref<Object> LoadAs(const Type& type) const;
};

/// Makes an asset from a file, or throws; the caller names the file in the error and gives the
/// asset its name. The pack tool runs it too, so it must need no window, GL context or sound
/// device.
using Import = Ref<Object> (*)(const AssetFile& file);

/// Registers how files with these extensions (".png") become a `type`. Where a file can give
/// several types that suit a request, the first registered wins.
///
/// A file "x.png.meta" beside "x.png" holds saved settings by type, which are applied after the
/// import: `{"Engine.Sprite": {"border": [8, 8, 8, 8]}}`.
void AddImporter(std::initializer_list<std::string_view> extensions, const Type& type,
                 Import import);

/// Registers an extension whose files are a JSON object of the saved settings of a `type`. Any
/// declared asset can be had without this from an ".asset" file that also names its "type".
void AddSettingsImporter(std::string_view extension, const Type& type);

/// Has the pack tool ship files of one extension as another, converted by `bake`.
void AddBaker(std::string_view from, std::string_view to, std::string (*bake)(std::string_view));

}  // namespace Engine
