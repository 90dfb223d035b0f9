/*
 * Finds, opens and records content bundles, and answers lookups in the name map. The version table
 * must be filled before `Initialize`, which empties the bundle map and then reads the dependency
 * manifest and the name map through that table. Both loaders expand a name into its dependencies
 * and itself, skip what the bundle map already holds and open the rest. They differ in the way
 * there: one opens bytes in turn, the other starts requests together, or borrows those of a
 * running preload, and then waits for them.
 */
#include "host/content/resource_manager.h"

#include "engine/assets/asset.h"
#include "engine/assets/naming.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "host/content/bundle_files.h"
#include "host/content/provider_service.h"
#include "host/core/app_const.h"

namespace Corvane {

using Engine::Bundle;
using Engine::BundleRequest;
using Engine::Ref;

void ResourceManager::Initialize() {
    // Each call reads what the data folder and the package hold now: a second start of the game
    // finds the manifest and the name map of the update that it follows.
    bundles.emplace();
    bundlerefcount.clear();
    resnamemapping.clear();
    // Dropped before the reads, so that a part missing this time leaves none instead of the one
    // from the start before.
    manifest = nullptr;
    assetbundle = nullptr;
    nameMapBundle = nullptr;
    // An empty version table makes both reads give nothing, without an error here; the first load
    // then throws for want of a manifest.
    if (std::optional<std::string> bytes = loadByteWithName(AppConst::AssetDir())) {
        assetbundle = Bundle::FromBytes(std::move(*bytes), AppConst::AssetDir());
        if (assetbundle) {
            manifest =
                assetbundle->LoadAsset<Engine::BundleManifest>(Engine::BundleNaming::manifestAsset);
        }
    }
    const std::string mapName = Engine::BundleNaming::NameMapBundle();
    if (std::optional<std::string> bytes = loadByteWithName(mapName)) {
        nameMapBundle = Bundle::FromBytes(std::move(*bytes), mapName);
        if (nameMapBundle) ReadNameMap(*nameMapBundle);
    }
}

// A member "ui/icon": "atlas" makes `GetNameFromPath("ui/icon")` answer "atlas". A throw leaves
// the members before the bad one in the map until the next `Initialize` clears it.
void ResourceManager::ReadNameMap(Bundle& map) {
    const Ref<Engine::TextAsset> text =
        map.LoadAsset<Engine::TextAsset>(Engine::BundleNaming::nameMapAsset);
    if (!text) throw Engine::Error("the bundle {} has no name map", map.Name());
    const Engine::Value parsed = Engine::ParseJson(text->Text());
    if (!parsed.Is(Engine::Value::Kind::Table)) {
        throw Engine::Error("the name map of {} is no JSON object", map.Name());
    }
    for (const auto& [key, value] : parsed.As<Engine::Table>().Entries()) {
        const std::string path = key.ToString();
        if (!value.Is(Engine::Value::Kind::Text)) {
            throw Engine::Error("the name map's member {} is no string", path);
        }
        if (!resnamemapping.try_emplace(path, value.Text()).second) {
            throw Engine::Error("the name map holds {} already", path);
        }
    }
}

std::optional<std::string> ResourceManager::AssetBundlePath(const std::string& abname) const {
    const std::string* version = Engine::Find(files_version_dic, abname);
    if (!version) return std::nullopt;
    std::string copy = BundleFiles::DownloadedCopy(abname, *version);
    if (Engine::Files::IsFile(copy)) return copy;
    // Nothing checks here that the package holds the file; that shows when the location is opened.
    return BundleFiles::PackagedLocation(abname);
}

std::optional<std::string> ResourceManager::loadByteWithName(const std::string& abname) const {
    const std::string* version = Engine::Find(files_version_dic, abname);
    if (!version) return std::nullopt;
    const std::string copy = BundleFiles::DownloadedCopy(abname, *version);
    // The package is the source when no copy exists. A copy that exists but cannot be read gives
    // nothing, without a turn to the package.
    if (!Engine::Files::IsFile(copy)) return ProviderService::Instance().ReadBytes(abname);
    try {
        return Engine::Files::Read(copy);
    } catch (const std::exception& error) {
        // The next start's update fetches a copy that cannot be read again.
        Engine::Log::Error("ResourceManager cannot read {}: {}", copy, error.what());
        return std::nullopt;
    }
}

Ref<Bundle> ResourceManager::LoadAssetBundle(std::string abname) {
    abname = BundleFiles::Suffixed(abname);
    BundleMap& loaded = Bundles();
    // If a depends on b and c, the list is b, c, a. With c recorded already, b is opened and then
    // a. A dependency that fails is logged and does not stop the rest.
    for (const std::string& name : LoadList(abname)) {
        if (loaded.contains(name)) continue;
        std::optional<std::string> bytes = loadByteWithName(name);
        if (!bytes) Engine::Log::Error("ResourceManager stream null");
        const Ref<Bundle> bundle = bytes ? Bundle::FromBytes(std::move(*bytes), name) : nullptr;
        loaded[name] = bundle;
        if (!bundle) Engine::Log::Error("ResourceManager depbundle null abname: " + name);
    }
    const Ref<Bundle>* found = Engine::Find(loaded, abname);
    return found ? *found : nullptr;
}

Ref<Bundle> ResourceManager::LoadAssetBundleAsync(std::string abname) {
    abname = BundleFiles::Suffixed(abname);
    BundleMap& loaded = Bundles();
    // Two passes: all requests are started before the first wait, so that they can run side by
    // side instead of one after another.
    std::vector<std::pair<std::string, Ref<BundleRequest>>> requests;
    for (const std::string& name : LoadList(abname)) {
        if (loaded.contains(name)) continue;
        Ref<BundleRequest> request = SharedRequest(name);
        if (!request) {
            if (const std::optional<std::string> location = AssetBundlePath(name)) {
                request = BundleRequest::Start(*location, BundleRequest::highestPriority);
            }
        }
        // A name without a location is kept with a null request, so that the second pass logs it
        // as failed.
        requests.emplace_back(name, std::move(request));
    }
    for (const auto& [name, request] : requests) {
        if (request) request->Wait();
        const Ref<Bundle> bundle = request ? request->Result() : nullptr;
        if (!bundle) {
            Engine::Log::Error("ResourceManager LoadAssetBundleAsync null abname: " + name);
        } else if (!loaded.contains(name)) {
            loaded[name] = bundle;
        }
    }
    const Ref<Bundle>* found = Engine::Find(loaded, abname);
    return found ? *found : nullptr;
}

Ref<BundleRequest> ResourceManager::SharedRequest(const std::string& abname) const {
    const Ref<BundleRequest>* shared = Engine::Find(preloadingRequests, abname);
    if (!shared || !*shared) return nullptr;
    // A bundle that was loaded through this request and unloaded since must be opened anew.
    const BundleRequest& request = **shared;
    if (request.IsDone() && request.Result() && !request.Result()->IsOpen()) return nullptr;
    // A request still under way is shared, and so is one that finished without a bundle: the load
    // then logs the failure instead of opening the file again.
    return *shared;
}

std::optional<std::string> ResourceManager::GetNameFromPath(const std::string& pathname) const {
    const std::string* found = Engine::Find(resnamemapping, pathname);
    return found ? std::optional(*found) : std::nullopt;
}

std::vector<std::string> ResourceManager::GetNamesFromPathPrefix(
    const std::string& pathPrefix) const {
    std::vector<std::string> names;
    for (const auto& [path, name] : resnamemapping) {
        // A plain text match: "ui/a" also takes "ui/ab", and an empty prefix takes every path. Two
        // paths with the same name give it twice.
        if (path.starts_with(pathPrefix)) names.push_back(name);
    }
    return names;
}

ResourceManager::BundleMap& ResourceManager::Bundles() {
    // The cast is sound because this overload runs on a non-const object; it keeps the check in
    // one place.
    return const_cast<BundleMap&>(std::as_const(*this).Bundles());
}

const ResourceManager::BundleMap& ResourceManager::Bundles() const {
    // Tells a manager that was not started from one that has nothing loaded.
    if (!bundles) throw Engine::Error("the ResourceManager is not initialized");
    return *bundles;
}

const Engine::BundleManifest& ResourceManager::Manifest() const {
    if (!manifest) throw Engine::Error("the ResourceManager has no dependency manifest");
    return *manifest;
}

std::vector<std::string> ResourceManager::LoadList(const std::string& abname) const {
    std::vector<std::string> list = Manifest().AllDependencies(abname);
    list.push_back(abname);
    return list;
}

void ResourceManager::OnDestroy() {
    // The workers use this object's maps after each wait, so they are stopped first.
    StopPreload();
    manifest = nullptr;
    Engine::Log::Info("~ResourceManager was destroy!");
}

}  // namespace Corvane
