// Unloading bundles and the queries on the loaded ones. Each list form works out every name
// first and changes the bundle map only afterwards.
#include <algorithm>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/base/view.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "host/content/bundle_files.h"
#include "host/content/resource_manager.h"
#include "host/luautil/util.h"

namespace Corvane {
namespace {

/// The normalised names that are the table's keys.
std::vector<std::string> KeyNames(const Engine::Table& table) {
    std::vector<std::string> names;
    for (const auto& [key, value] : Util::TableToDic(table)) {
        // Only the keys matter; the values are ignored. Two keys that normalise to the same name
        // both stay in the list.
        names.push_back(BundleFiles::Normalised(key));
    }
    return names;
}

/// Names in the order they were first added.
class NameList {
public:
    void Add(const std::string& name) {
        // insert reports false for a name already present, so adding A, B, A leaves A, B.
        if (seen.insert(name).second) names.push_back(name);
    }
    bool Has(const std::string& name) const { return seen.contains(name); }
    std::size_t Size() const { return names.size(); }
    const std::vector<std::string>& Names() const { return names; }

private:
    // Both members hold the same names: the vector keeps the order, the set answers Has and stops
    // duplicates. Add must update them together.
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
};

}  // namespace

// An unknown name is logged and changes nothing. An entry that holds a null bundle is logged too,
// but still removed below.
void ResourceManager::UnloadSelectedTar(const std::string& abname, bool unloadAllLoadedObjects) {
    const std::string name = BundleFiles::Normalised(abname);
    BundleMap& loaded = Bundles();
    const Engine::Ref<Engine::Bundle>* bundle = Engine::Find(loaded, name);
    if (!bundle) {
        Engine::Log::Error("UnloadSelectedTar ab not in bundles " + name);
        return;
    }
    if (*bundle) {
        (*bundle)->Unload(unloadAllLoadedObjects);
    } else {
        Engine::Log::Error("UnloadSelectedTar ab null " + name);
    }
    // Comes after the last use of `bundle`, which points into this map and dangles once the entry
    // is gone.
    loaded.erase(name);
    std::erase(bundlerefcount, name);
}

void ResourceManager::UnloadSelectedList(const Engine::Table& _selected, const Engine::Table& _keep,
                                         bool unloadAllLoadedObjects) {
    BundleMap& loaded = Bundles();
    NameList marked;
    std::vector<std::string> selected;
    for (const std::string& name : KeyNames(_selected)) {
        // A selected name that is not loaded is dropped here, so its dependencies are not marked
        // on its account either.
        if (!loaded.contains(name)) continue;
        marked.Add(name);
        selected.push_back(name);
    }
    // Runs over a separate list because Add may reallocate the vector inside `marked`. With A and
    // B selected and A depending on C, the order becomes A, B, C.
    for (const std::string& name : selected) {
        for (const std::string& dependency : Manifest().AllDependencies(name)) {
            marked.Add(dependency);
        }
    }
    // The kept bundles only spare what they depend on, and only once there are two to unload.
    NameList spared;
    // Example: A is selected and depends on C, and the kept B depends on C too. A and C are
    // marked, C is spared, and only A is unloaded.
    if (marked.Size() >= 2) {
        for (const std::string& name : KeyNames(_keep)) {
            for (const std::string& dependency : Manifest().AllDependencies(name)) {
                spared.Add(dependency);
            }
        }
    }
    for (const std::string& name : marked.Names()) {
        const Engine::Ref<Engine::Bundle>* bundle = Engine::Find(loaded, name);
        if (spared.Has(name) || !bundle) continue;
        // Noted before the unload, so CleanUnloadedAssets handles the name even when the bundle is
        // null or its unload throws.
        unloadedABs[name] = true;
        if (*bundle) {
            // One failing bundle must not stop the rest; its entry is erased below all the same.
            try {
                (*bundle)->Unload(unloadAllLoadedObjects);
            } catch (const std::exception& error) {
                Engine::Log::Info(std::string("卸载 Err：") + error.what());
            }
        }
        loaded.erase(name);
    }
}

void ResourceManager::UnloadUnSelectedList(const Engine::Table& _ltable,
                                           bool unloadAllLoadedObjects) {
    // An empty table keeps nothing, so every loaded bundle is then unloaded.
    NameList kept;
    for (const std::string& name : KeyNames(_ltable)) {
        kept.Add(name);
        for (const std::string& dependency : Manifest().AllDependencies(name)) kept.Add(dependency);
    }
    // The names are copied out first, since UnloadSelectedTar erases from the very map this loop
    // walks.
    std::vector<std::string> unwanted;
    for (const auto& [name, bundle] : Bundles()) {
        if (!kept.Has(name)) unwanted.push_back(name);
    }
    for (const std::string& name : unwanted) UnloadSelectedTar(name, unloadAllLoadedObjects);
    CleanUnloadedAssets();
}

void ResourceManager::CleanUnloadedAssets() {
    for (const auto& [name, unloaded] : unloadedABs) {
        const AssetCache* cache = Engine::Find(bundleAssets, name);
        if (!cache) continue;
        for (const auto& [key, asset] : *cache) {
            Engine::Object* live = asset.Get();
            // Scene objects and components are left alone, and an empty reference is skipped
            // before `live` is dereferenced.
            if (!asset || dynamic_cast<Engine::SceneObject*>(live) ||
                dynamic_cast<Engine::Component*>(live)) {
                continue;
            }
            Engine::Bundle::ReleaseAsset(*live);
        }
    }
    // Forgets the names, so that a later call does not release the same assets again.
    unloadedABs.clear();
}

// Looks the name up as given, whereas the unloading methods normalise theirs first.
bool ResourceManager::IsBundleLoadedOrLoading(const std::string& abName) const {
    return Bundles().contains(abName) || preloadingRequests.contains(abName);
}

std::vector<std::string> ResourceManager::GetBundlesKeys() const {
    std::vector<std::string> keys;
    for (const auto& [name, bundle] : Bundles()) keys.push_back(name);
    return keys;
}

Engine::Table ResourceManager::GetBundles() {
    static_cast<void>(Bundles());
    const auto reach = [](void* self) -> BundleMap* {
        // Goes through Engine::Object because a cast straight from void* would skip any pointer
        // adjustment between base and derived class.
        auto& manager = static_cast<ResourceManager&>(*static_cast<Engine::Object*>(self));
        return manager.bundles ? &*manager.bundles : nullptr;
    };
    return Engine::Table(new Engine::Detail::View<BundleMap>(this, reach, true));
}

std::string ResourceManager::GetBundleRefCountList() const {
    std::string list;
    for (std::size_t at = 0; at < bundlerefcount.size(); ++at) {
        // The line break goes before each entry but the first, so "a" and "b" give two lines with
        // no trailing break, and an empty list gives empty text.
        list += (at == 0 ? "" : "\n") + bundlerefcount[at];
    }
    return list;
}

}  // namespace Corvane
