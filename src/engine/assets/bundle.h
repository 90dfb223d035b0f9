#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/archive.h"
#include "engine/base/type.h"

namespace Engine {

/// A content bundle: a zip archive of asset files. An asset's name is its file's name less the
/// extension, wherever the file lies in the archive.
///
/// Assets are made from their files on first load and kept by the bundle, so that loading one again
/// gives the same object, until it is released or the bundle unloaded. Each load from outside the
/// bundle's own imports is a hold of the asset, and a release lets go of one: the last holder's
/// release destroys it, so that one holder's release leaves it to the others. The bundle itself
/// ends with its last reference, which closes it like `Unload(false)`. Main thread only.
class Bundle final : public Object {
public:
    /// The file inside a bundle that names it, so that a renamed copy keeps its name.
    static constexpr std::string_view nameFile = ".name";

    /// No bundle when the bytes are no archive, or a truncated or damaged one: every file is
    /// checked before the bundle opens. `name` serves when the archive does not name itself.
    static Ref<Bundle> FromBytes(std::string bytes, std::string_view name = "");
    static Ref<Bundle> FromFile(const std::string& path);
    /// Takes an archive that was opened and checked elsewhere, such as on a load thread.
    static Ref<Bundle> FromArchive(std::unique_ptr<Archive> archive, std::string_view name);
    /// Opens and checks an archive. Throws, saying what is wrong. Any thread may call it.
    static std::unique_ptr<Archive> OpenChecked(const std::string& path, std::string bytes);

    /// The open bundle of that name, or none. A name without the bundle suffix also finds it.
    static Ref<Bundle> Find(std::string_view name);

    const std::string& Name() const { return name; }
    bool IsOpen() const { return archive != nullptr; }

    /// Sorted. Throws once the bundle is unloaded, as the loads do.
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view assetName) const;

    /// The asset of that name that is a `type`, or none when the bundle has no such file. Throws
    /// when the file is bad, naming the file and what in it is wrong.
    Ref<Object> LoadAsset(std::string_view assetName, const Type& type);
    template <class T>
    Ref<T> LoadAsset(std::string_view assetName) {
        return LoadAsset(assetName, TypeOf<T>()).template As<T>();
    }
    /// Every asset that is a `type`, in the order of the files' paths.
    std::vector<Ref<Object>> LoadAllAssets(const Type& type);

    /// Closes the bundle; the assets loaded from it stay as long as they are referenced, unless
    /// `unloadAllLoadedObjects` destroys them now. Harmless on a closed bundle.
    void Unload(bool unloadAllLoadedObjects);

    /// Lets go of the assets that nothing but their bundle holds, in every open bundle.
    static void UnloadUnusedAssets();
    /// Lets go of one hold of an asset that an open bundle made, and destroys it now when that was
    /// the last one or when no open bundle keeps it, wherever it came from; its bundle makes a new
    /// one if it is loaded again. Throws for an object of the scene or a component, which are
    /// destroyed, not released; a template's dormant root is an asset.
    static void ReleaseAsset(Object& asset);
    /// One more hold of an asset that an open bundle made, for a cache that hands it out again
    /// without loading it.
    static void HoldAsset(const Object& asset);

    /// Where an asset that a bundle made came from, for the files that refer to it.
    struct Origin {
        std::string bundle;
        std::string asset;
    };
    /// Nothing for an asset that no bundle made.
    static std::optional<Origin> OriginOf(const Object& asset);

    std::string ToString() const override;

private:
    friend class BundleImport;
    friend struct AssetFile;

    struct Loaded {
        std::string path;
        const Type* type;  ///< What the importer makes.
        Ref<Object> asset;
        bool importing = false;
        int holds = 0;  ///< Loads from outside the imports, less releases.
    };

    Bundle(std::unique_ptr<Archive> archive, std::string name);
    void Dispose() override;

    const Archive& Content() const;
    /// The files of assets, without the bundle's own files and the ".meta" files.
    const std::vector<std::string>& AssetFiles() const;
    /// The file of that name whose asset suits `type`, with the type that it makes.
    std::optional<std::pair<std::string, const Type*>> Choose(std::string_view assetName,
                                                              const Type& type);
    Ref<Object> Load(const std::string& path, const Type& made);
    /// Counts a hold of what `Load` gave, unless an import asked for it.
    void Hold(const Ref<Object>& asset);
    /// The entry of an open bundle that keeps `asset`, or none.
    static Loaded* EntryOf(const Object& asset);

    std::unique_ptr<Archive> archive;
    std::string name;
    std::vector<std::string> assetFiles;  ///< Sorted.
    std::vector<Loaded> loaded;
    std::map<std::string, const Type*> dataTypes;  ///< Of ".asset" files, once read.
};

}  // namespace Engine
