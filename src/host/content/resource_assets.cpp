// Typed asset loading and the weak cache.
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "host/content/resource_manager.h"

namespace Corvane {

using Engine::Ref;

Ref<Engine::Object> ResourceManager::LoadAsset(const std::string& abname,
                                               const std::string& assetname,
                                               const Engine::Type& type) {
    // The cache is filed under this lower-cased name as it stands; the suffix is added inside the
    // loaders.
    const std::string name = Engine::ToLower(abname);
    // The key carries the type that was asked for, not the asset's own, so one asset asked for as
    // two types has two entries.
    const std::string key = assetname + "_" + type.name;
    if (const auto* cached = Engine::Find(bundleAssets[name], key)) {
        if (*cached && (*cached)->GetType().IsA(type)) {
            // Handed out again: one more holder, whom a release by another leaves it to.
            Engine::Bundle::HoldAsset(**cached);
            return cached->Get();
        }
    }
    Ref<Engine::Bundle> bundle =
        mode == ResourceManagerMode::Async ? LoadAssetBundleAsync(name) : LoadAssetBundle(name);
    // Set before the check for a bundle, so they name the load that throws there; a cache hit
    // leaves them alone.
    currentLoadingAbName = name;
    currentLoadingAsset = assetname;
    const auto missing = [&] {
        return Engine::Error("ResourceManager LoadAsset: the bundle {} is not loaded", name);
    };
    if (!bundle) throw missing();
    Ref<Engine::Object> asset = bundle->LoadAsset(assetname, type);
    if (!asset) {
        Engine::Log::Error("ResourceManager LoadAsset null retry abname: " + name +
                           " assetname: " + assetname);
        // The retry uses the sync loader in both modes. A bundle that is recorded comes back as it
        // is, but dependencies that the async loader failed on and left unrecorded are tried again
        // first.
        bundle = LoadAssetBundle(name);
        if (!bundle) throw missing();
        asset = bundle->LoadAsset(assetname, type);
    }
    // A weak reference, which keeps nothing alive. A null one fails the test at the top, so the
    // next call asks the bundle again.
    bundleAssets[name][key] = asset;
    return asset;
}

void ResourceManager::LoadPrefab(const std::string& abName,
                                 const std::vector<std::string>& assetNames,
                                 Engine::LuaFunction func) {
    try {
        const std::string name = Engine::ToLower(abName);
        std::vector<Ref<Engine::Object>> loaded;
        for (const std::string& assetName : assetNames) {
            // A missing asset leaves no gap: three names of which the second is missing give
            // `func` two assets.
            if (Ref<Engine::Object> asset =
                    LoadAsset(name, assetName, Engine::TypeOf<Engine::Object>())) {
                loaded.push_back(std::move(asset));
            }
        }
        if (func) func.Call(loaded);
    } catch (const std::exception&) {
        // Reached by a throw from a load and from `func` itself.
        func.Release();
        throw;
    }
    func.Release();
}

bool ResourceManager::IsAssetExist(const std::string& abname, const std::string& assetname,
                                   const std::string& _type) const {
    const AssetCache* cache = Engine::Find(bundleAssets, abname);
    if (!cache) return false;
    const Engine::WeakRef<Engine::Object>* cached = Engine::Find(*cache, assetname + "_" + _type);
    return cached && *cached;
}

}  // namespace Corvane
