/*
 * Opens archives as bundles, finds assets in them by file name and type, and keeps what was
 * imported for reuse. Opening puts a bundle on a shared list that does not keep it alive; `Unload`
 * takes it off, and its content can no longer be read. Loads meet in `Load`, which returns the
 * asset kept for a path and type or runs the import. Each entry owns one reference to its asset
 * and also counts the loads made from outside an import: `ReleaseAsset` goes by that count,
 * `UnloadUnusedAssets` by the references alone.
 */
#include "engine/assets/bundle.h"

#include <algorithm>

#include "engine/assets/import.h"
#include "engine/assets/naming.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The open bundles, by name, in the order they were opened.
using OpenBundles = std::vector<std::pair<std::string, WeakRef<Bundle>>>;

OpenBundles& Open() {
    return Global<OpenBundles>();
}

struct Made {
    WeakRef<Object> asset;
    Bundle::Origin origin;
};

/// Every asset that a bundle made, by address; a weak reference tells a reused address apart.
std::unordered_map<const Object*, Made>& Origins() {
    return Global<std::unordered_map<const Object*, Made>>();
}

// Overwrites whatever an earlier object at the same address left behind. Dead records are swept
// only when the map reaches a limit, which then becomes twice the survivors: if 40 of 64 live on,
// the next sweep comes at 80. This spares most calls a walk through the map.
void NoteOrigin(const Object& asset, Bundle::Origin origin) {
    static std::size_t sweepAt = 64;
    auto& origins = Origins();
    if (origins.size() >= sweepAt) {
        std::erase_if(origins, [](const auto& each) { return !each.second.asset; });
        sweepAt = std::max<std::size_t>(64, origins.size() * 2);
    }
    origins[&asset] = {&const_cast<Object&>(asset), std::move(origin)};
}

/// How many imports are running, one inside another: an asset that one loads is its reference,
/// not a holder's.
struct Imports {
    int depth = 0;
};

int& ImportDepth() {
    return Global<Imports>().depth;
}

bool IsAssetFile(std::string_view path) {
    return !Files::NameOf(path).starts_with('.') && Files::ExtensionOf(path) != ".meta";
}

}  // namespace

// An empty `path` selects `bytes`; otherwise they are ignored. What is thrown here, `FromBytes`
// and `FromFile` turn into a warning and a null result.
std::unique_ptr<Archive> Bundle::OpenChecked(const std::string& path, std::string bytes) {
    std::unique_ptr<Archive> archive =
        path.empty() ? Archive::FromBytes(std::move(bytes)) : Archive::Open(path);
    // A damaged file would otherwise only show when its asset is loaded, long after the open.
    for (const std::string& file : archive->List()) static_cast<void>(archive->Read(file));
    return archive;
}

Ref<Bundle> Bundle::FromArchive(std::unique_ptr<Archive> archive, std::string_view name) {
    std::string own(name);
    // A name stored inside the archive wins over the file's or the caller's, so a renamed file is
    // still found under its own name.
    if (archive->Has(std::string(nameFile))) own = Trim(archive->Read(std::string(nameFile)));
    Ref<Bundle> bundle = new Bundle(std::move(archive), std::move(own));
    Open().emplace_back(bundle->name, bundle);
    return bundle;
}

Ref<Bundle> Bundle::FromBytes(std::string bytes, std::string_view name) {
    try {
        return FromArchive(OpenChecked("", std::move(bytes)), name);
    } catch (const std::exception& error) {
        Log::Warning("a bundle{}{} cannot be opened: {}", name.empty() ? "" : " ", name,
                     error.what());
        return nullptr;
    }
}

Ref<Bundle> Bundle::FromFile(const std::string& path) {
    try {
        return FromArchive(OpenChecked(path, ""), Files::NameOf(path));
    } catch (const std::exception& error) {
        Log::Warning("the bundle {} cannot be opened: {}", path, error.what());
        return nullptr;
    }
}

Ref<Bundle> Bundle::Find(std::string_view wanted) {
    const std::string suffixed = WithSuffix(ToLower(wanted), BundleNaming::Suffix());
    // Backwards, so that of two open bundles with the same name the one opened later is found.
    // Entries whose bundle has ended are passed over.
    for (auto at = Open().rbegin(); at != Open().rend(); ++at) {
        if (at->second && (at->first == wanted || at->first == suffixed)) return at->second;
    }
    return nullptr;
}

Bundle::Bundle(std::unique_ptr<Archive> archive, std::string name)
    : archive(std::move(archive)), name(std::move(name)) {
    // `this->` is needed: the parameter of the same name is empty after the move above.
    for (std::string& path : this->archive->List()) {
        if (IsAssetFile(path)) assetFiles.push_back(std::move(path));
    }
}

// Closes the archive but leaves loaded assets to whoever still holds them.
void Bundle::Dispose() {
    Unload(false);
}

const Archive& Bundle::Content() const {
    if (!archive) throw Error("the bundle {} has been unloaded", name);
    return *archive;
}

const std::vector<std::string>& Bundle::AssetFiles() const {
    // Called only for its check: the list outlives the archive, yet an unloaded bundle must throw
    // here too.
    Content();
    return assetFiles;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const std::string& path : AssetFiles())
        names.emplace_back(Files::StemOf(Files::NameOf(path)));
    // `unique` drops only neighbours, so the names are sorted first. Files such as "hero.png" and
    // "hero.txt" give the one name "hero".
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Compares names exactly, case included, and ignores types, so `LoadAsset` may still return null
// for a name found here.
bool Bundle::Contains(std::string_view assetName) const {
    return std::ranges::any_of(AssetFiles(), [&](const std::string& path) {
        return Files::StemOf(Files::NameOf(path)) == assetName;
    });
}

// Takes the first file, in the archive's order, that has the name and can be made into `type` or a
// type derived from it. The exact type is returned too, because `Load` keeps its entries by path
// and exact type.
std::optional<std::pair<std::string, const Type*>> Bundle::Choose(std::string_view assetName,
                                                                  const Type& type) {
    for (const std::string& path : AssetFiles()) {
        if (Files::StemOf(Files::NameOf(path)) != assetName) continue;
        for (const Type* made : BundleImport::TypesOf(*this, path)) {
            if (made->IsA(type)) return std::pair{path, made};
        }
    }
    return std::nullopt;
}

Ref<Object> Bundle::LoadAsset(std::string_view assetName, const Type& type) {
    const auto chosen = Choose(assetName, type);
    if (!chosen) return nullptr;
    Ref<Object> asset = Load(chosen->first, *chosen->second);
    Hold(asset);
    return asset;
}

// Counts a load for `ReleaseAsset` to take back. Loads made while an import runs are not counted.
void Bundle::Hold(const Ref<Object>& asset) {
    if (ImportDepth() > 0 || !asset) return;
    for (Loaded& each : loaded) {
        if (each.asset == asset) ++each.holds;
    }
}

// Searches all open bundles. The pointer leads into a vector that a later `Load` may move, so use
// it at once.
Bundle::Loaded* Bundle::EntryOf(const Object& asset) {
    for (const auto& [bundleName, bundle] : Open()) {
        if (!bundle) continue;
        for (Loaded& each : bundle->loaded) {
            if (each.asset.Get() == &asset) return &each;
        }
    }
    return nullptr;
}

void Bundle::HoldAsset(const Object& asset) {
    if (Loaded* entry = EntryOf(asset)) ++entry->holds;
}

std::vector<Ref<Object>> Bundle::LoadAllAssets(const Type& type) {
    std::vector<Ref<Object>> assets;
    for (const std::string& path : AssetFiles()) {
        for (const Type* made : BundleImport::TypesOf(*this, path)) {
            if (!made->IsA(type)) continue;
            assets.push_back(Load(path, *made));
            Hold(assets.back());
            // One asset per file: the first fitting type wins, even if the file could be made into
            // several.
            break;
        }
    }
    return assets;
}

Ref<Object> Bundle::Load(const std::string& path, const Type& made) {
    Content();
    auto found = std::ranges::find_if(
        loaded, [&](const Loaded& each) { return each.path == path && each.type == &made; });
    if (found != loaded.end()) {
        // The mark is still set only while this entry's own import runs, so meeting it here means
        // a circle, which would otherwise recurse without end.
        if (found->importing) throw Error("{}/{} refers to itself", name, path);
        // An entry whose asset was let go falls through and is imported again in place.
        if (found->asset) return found->asset;
    } else {
        found = loaded.insert(loaded.end(), {path, &made, nullptr});
    }
    found->importing = true;
    Ref<Object> asset;
    ++ImportDepth();
    try {
        asset = BundleImport::Run(*this, path, made);
    } catch (...) {
        --ImportDepth();
        // Without this the entry would stay marked, and the next attempt would report a circle
        // instead of trying again.
        std::erase_if(loaded,
                      [&](const Loaded& each) { return each.importing && each.path == path; });
        throw;
    }
    --ImportDepth();
    // The import may have loaded other assets, which moves the entries.
    const auto entry = std::ranges::find_if(
        loaded, [&](const Loaded& each) { return each.path == path && each.type == &made; });
    entry->importing = false;
    entry->asset = asset;
    // `Hold` raises this to 1 after a load from outside; an asset that only another import asked
    // for stays at 0.
    entry->holds = 0;
    // Stored as plain strings, so the origin can be told even after the bundle has gone.
    NoteOrigin(*asset, {name, std::string(Files::StemOf(Files::NameOf(path)))});
    return asset;
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
    // Only the first call has an effect: `Unload(true)` after `Unload(false)` destroys nothing.
    if (!archive) return;
    archive.reset();
    std::erase_if(Open(), [&](const auto& each) { return !each.second || each.second == this; });
    // Moved out so that the bundle has no entries left while assets are destroyed. Without
    // destruction, these references simply end with the function, and assets held elsewhere live
    // on.
    std::vector<Loaded> assets = std::move(loaded);
    loaded.clear();
    if (!unloadAllLoadedObjects) return;
    for (const Loaded& each : assets) {
        if (each.asset) each.asset->DestroyImmediate();
    }
}

void Bundle::UnloadUnusedAssets() {
    // Letting go of one asset may leave another that it held unused, so go round until none is.
    for (bool changed = true; changed;) {
        // If a kept asset holds a texture whose entry comes earlier, the first round frees the
        // asset and the second the texture.
        changed = false;
        for (const auto& [bundleName, bundle] : OpenBundles(Open())) {
            if (!bundle) continue;
            for (Loaded& each : bundle->loaded) {
                // A count of 1 is the entry's own reference. `holds` plays no part, so an asset
                // loaded three times but referenced nowhere else goes as well.
                if (!each.asset || each.asset->ReferenceCount() != 1) continue;
                each.asset = nullptr;
                each.holds = 0;
                changed = true;
            }
        }
    }
}

void Bundle::ReleaseAsset(Object& asset) {
    // Only a dormant scene object counts as an asset here; a live one is refused.
    if (dynamic_cast<SceneObject*>(&asset) && !static_cast<SceneObject&>(asset).IsDormant()) {
        throw Error("{} is part of the scene: destroy it instead", asset.ToString());
    }
    if (dynamic_cast<Component*>(&asset)) {
        throw Error("{} is a component: destroy it instead", asset.ToString());
    }
    // After three loads, two releases only count down from 3 to 1, and the third destroys the
    // asset. An asset without an entry is destroyed at once.
    if (Loaded* entry = EntryOf(asset); entry && entry->holds > 1) {
        --entry->holds;
        return;
    }
    asset.DestroyImmediate();
}

std::optional<Bundle::Origin> Bundle::OriginOf(const Object& asset) {
    const auto found = Origins().find(&asset);
    if (found == Origins().end() || found->second.asset != &asset) return std::nullopt;
    return found->second.origin;
}

std::string Bundle::ToString() const {
    return name + " (Engine.Bundle)";
}

}  // namespace Engine
