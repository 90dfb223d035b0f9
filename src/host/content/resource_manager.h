#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/manifest.h"
#include "engine/assets/request.h"
#include "engine/base/function.h"
#include "engine/base/ordered_map.h"
#include "engine/base/table.h"
#include "engine/render/sprite.h"
#include "host/core/base.h"

namespace Corvane {

enum class ResourceManagerMode { Sync = 0, Async = 1 };

/// Loads content bundles, with the bundles they depend on, from the downloaded copy in the data
/// folder when there is one and from the package otherwise; hands out their assets through a
/// weak cache; preloads, unloads and answers queries. Bundles stay open until Lua unloads them.
///
/// Names: a bundle's name is its path in "files.txt", in lower case with the bundle suffix. Each
/// operation treats the names it is given as its comment says; callers rely on the differences.
/// Loading throws before `Initialize` and without a dependency manifest. Main thread only.
class ResourceManager final : public Manager {
public:
    using BundleMap = Engine::OrderedMap<std::string, Engine::Ref<Engine::Bundle>>;
    using VersionTable = Engine::OrderedMap<std::string, std::string>;

    /// Bundle name to its MD5 text, from "files.txt"; a name that it lacks has no copy anywhere.
    static inline VersionTable files_version_dic;
    /// Read by every load when it starts.
    static inline ResourceManagerMode mode = ResourceManagerMode::Sync;
    /// The bundle (lower case) and asset of the last load that went to a bundle.
    static inline std::optional<std::string> currentLoadingAbName;
    static inline std::optional<std::string> currentLoadingAsset;

    /// Requests of `Async` preloads that have not finished, by bundle name; the asset loader
    /// shares them.
    Engine::OrderedMap<std::string, Engine::Ref<Engine::BundleRequest>> preloadingRequests;

    /// Opens the dependency manifest and reads the name map. A part that is missing is skipped.
    /// Each call starts afresh, with no bundles loaded and only the name map that it reads.
    /// Throws at a member of the name map that is no string, or that the map holds already.
    void Initialize();

    /// The file of the downloaded copy, or the packaged location; nothing for a name that the
    /// version table lacks. The name is used as given.
    std::optional<std::string> AssetBundlePath(const std::string& abname) const;
    /// The bytes of the copy that `AssetBundlePath` chooses; nothing when there are none.
    std::optional<std::string> loadByteWithName(const std::string& abname) const;

    /// Both add the suffix but keep the case. `Sync` opens each bundle from bytes and records a
    /// failure as a name without a bundle, which is not tried again; `Async` opens them through
    /// requests of the highest priority, shares those of running preloads, waits for all of them
    /// within the call and records only what opened.
    Engine::Ref<Engine::Bundle> LoadAssetBundle(std::string abname);
    Engine::Ref<Engine::Bundle> LoadAssetBundleAsync(std::string abname);

    std::optional<std::string> GetNameFromPath(const std::string& pathname) const;
    /// Once for each matching path, in the map's order.
    std::vector<std::string> GetNamesFromPathPrefix(const std::string& pathPrefix) const;

    /// The asset of that name and type, from the cache while it lives there, otherwise from its
    /// bundle (lower-cased) by the loader of `mode`. A missing asset is logged, tried once more
    /// and gives none. Throws when the bundle cannot be loaded.
    Engine::Ref<Engine::Object> LoadAsset(const std::string& abname, const std::string& assetname,
                                          const Engine::Type& type);
    template <class T>
    Engine::Ref<T> LoadAsset(const std::string& abname, const std::string& assetname) {
        return LoadAsset(abname, assetname, Engine::TypeOf<T>()).template As<T>();
    }
    Engine::Ref<Engine::Sprite> LoadSpriteAsset(const std::string& abName,
                                                const std::string& assetname) {
        return LoadAsset<Engine::Sprite>(abName, assetname);
    }
    /// Calls `func` once with the assets that loaded, in order, then releases it.
    void LoadPrefab(const std::string& abName, const std::vector<std::string>& assetNames,
                    Engine::LuaFunction func);
    /// Whether the cache holds a live asset under exactly that bundle name and type name.
    bool IsAssetExist(const std::string& abname, const std::string& assetname,
                      const std::string& _type) const;

    /// Loads the named bundles and their dependencies over frames, on `threadcount` workers.
    /// `_onprocess` hears (finished, total), first (0, total) within the call; `_onend` follows
    /// the last, and both are released after it. Throws when there is work and `threadcount` is
    /// below 1.
    void PreloadABList(int threadcount, const Engine::Table& LuaT, Engine::LuaFunction _onprocess,
                       Engine::LuaFunction _onend);
    void PreloadABListAsync(int threadcount, const Engine::Table& LuaT,
                            Engine::LuaFunction _onprocess, Engine::LuaFunction _onend);
    void PreloadABListSync(int threadcount, const Engine::Table& LuaT,
                           Engine::LuaFunction _onprocess, Engine::LuaFunction _onend);
    /// Stops every worker; neither function is called or released.
    void StopPreload();

    /// Unload names get the suffix, then are lower-cased. The tables' keys are the names.
    void UnloadSelectedTar(const std::string& abname, bool unloadAllLoadedObjects);
    void UnloadSelectedList(const Engine::Table& _selected, const Engine::Table& _keep,
                            bool unloadAllLoadedObjects);
    void UnloadUnSelectedList(const Engine::Table& _ltable, bool unloadAllLoadedObjects);
    /// Releases the cached assets of the bundles that `UnloadSelectedList` unloaded.
    void CleanUnloadedAssets();

    bool IsBundleLoadedOrLoading(const std::string& abName) const;
    std::vector<std::string> GetBundlesKeys() const;
    /// The `bundles` map itself, as a live view that reads what the map holds at each use.
    Engine::Table GetBundles();
    std::string GetBundleRefCountList() const;
    int GetBundleRefCount() const { return static_cast<int>(bundlerefcount.size()); }
    void OnLowMemory(int) {}

    /// The `bundles` map; throws before `Initialize`.
    const BundleMap& Loaded() const { return Bundles(); }

private:
    struct Preload;
    using AssetCache = Engine::OrderedMap<std::string, Engine::WeakRef<Engine::Object>>;

    void OnDestroy() override;

    BundleMap& Bundles();
    const BundleMap& Bundles() const;
    const Engine::BundleManifest& Manifest() const;
    /// The dependencies in the manifest's order, then the bundle.
    std::vector<std::string> LoadList(const std::string& abname) const;
    void ReadNameMap(Engine::Bundle& map);
    /// A request of a preload that may serve a load: not one whose bundle is closed by now.
    Engine::Ref<Engine::BundleRequest> SharedRequest(const std::string& abname) const;

    std::shared_ptr<Preload> BeginPreload(int threadcount, std::vector<std::string> work,
                                          Engine::LuaFunction onprocess, Engine::LuaFunction onend);
    void Track(Engine::TaskHandle worker);
    Engine::Task AsyncWorker(std::shared_ptr<Preload> run);
    Engine::Task PreloadBundle(std::shared_ptr<Preload> run, std::string abname);
    Engine::Task SyncWorker(std::shared_ptr<Preload> run, std::vector<std::string> names);

    Engine::Ref<Engine::BundleManifest> manifest;
    Engine::Ref<Engine::Bundle> assetbundle;
    Engine::Ref<Engine::Bundle> nameMapBundle;  ///< Never unloaded.
    std::optional<BundleMap> bundles;
    Engine::OrderedMap<std::string, AssetCache> bundleAssets;
    Engine::OrderedMap<std::string, bool> unloadedABs;
    std::vector<Engine::TaskHandle> runningPreloadList;
    std::vector<std::string> bundlerefcount;  ///< Nothing fills it; the queries read it.
    Engine::OrderedMap<std::string, std::string> resnamemapping;
};

}  // namespace Corvane
