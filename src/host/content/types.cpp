/*
 * Describes the resource manager and the file utility to the engine's script declarations. Each
 * entry pairs a C++ member, passed as a template argument, with the text it is declared under. The
 * compiler checks the member but not the text, so renaming a C++ member or parameter leaves the
 * declared text as it was. DeclareContentTypes is the way in and runs one helper for each class.
 */
#include "host/content/types.h"

#include "engine/script/declare.h"
#include "host/content/file_util.h"
#include "host/content/resource_manager.h"

namespace Corvane {
namespace {

void DeclareResourceManager(Engine::Declarations& types) {
    using R = ResourceManager;
    // The values are listed by hand, so a new enumerator is not declared until it is added here
    // too.
    types.Enum<ResourceManagerMode>(
        "Corvane.ResourceManagerMode",
        {{"Sync", ResourceManagerMode::Sync}, {"Async", ResourceManagerMode::Async}});
    // The second template argument names the base class. Static members and members of an object
    // use different calls, as with `mode` and `preloadingRequests`. The text of a method with
    // parameters lists their names in C++ order; one such as CleanUnloadedAssets, which takes
    // none, has the bare name.
    types.Class<R, Manager>("Corvane.ResourceManager")
        .StaticField<&R::files_version_dic>("files_version_dic")
        .StaticField<&R::mode>("mode")
        .StaticField<&R::currentLoadingAbName>("currentLoadingAbName")
        .StaticField<&R::currentLoadingAsset>("currentLoadingAsset")
        .Field<&R::preloadingRequests>("preloadingRequests")
        .Method<&R::Initialize>("Initialize")
        .Method<&R::AssetBundlePath>("AssetBundlePath(abname)")
        .Method<&R::LoadAssetBundle>("LoadAssetBundle(abname)")
        .Method<&R::LoadAssetBundleAsync>("LoadAssetBundleAsync(abname)")
        .Method<&R::GetNameFromPath>("GetNameFromPath(pathname)")
        .Method<&R::GetNamesFromPathPrefix>("GetNamesFromPathPrefix(pathPrefix)")
        .Method<&R::LoadSpriteAsset>("LoadSpriteAsset(abName, assetname)")
        .Method<&R::LoadPrefab>("LoadPrefab(abName, assetNames, func)")
        .Method<&R::IsAssetExist>("IsAssetExist(abname, assetname, _type)")
        .Method<&R::PreloadABList>("PreloadABList(threadcount, LuaT, _onprocess, _onend)")
        .Method<&R::PreloadABListAsync>("PreloadABListAsync(threadcount, LuaT, _onprocess, _onend)")
        .Method<&R::PreloadABListSync>("PreloadABListSync(threadcount, LuaT, _onprocess, _onend)")
        .Method<&R::StopPreload>("StopPreload")
        .Method<&R::UnloadSelectedTar>("UnloadSelectedTar(abname, unloadAllLoadedObjects)")
        .Method<&R::UnloadSelectedList>(
            "UnloadSelectedList(_selected, _keep, unloadAllLoadedObjects)")
        .Method<&R::UnloadUnSelectedList>("UnloadUnSelectedList(_ltable, unloadAllLoadedObjects)")
        .Method<&R::CleanUnloadedAssets>("CleanUnloadedAssets")
        .Method<&R::IsBundleLoadedOrLoading>("IsBundleLoadedOrLoading(abName)")
        .Method<&R::GetBundlesKeys>("GetBundlesKeys")
        .Method<&R::GetBundles>("GetBundles")
        .Method<&R::GetBundleRefCountList>("GetBundleRefCountList")
        .Method<&R::GetBundleRefCount>("GetBundleRefCount")
        .Method<&R::OnLowMemory>("OnLowMemory(count)");
}

void DeclareFileUtil(Engine::Declarations& types) {
    using F = FileUtil;
    // SaveFile is overloaded, so its address alone is ambiguous and each static_cast picks one
    // version. Both are declared under the same text and differ in the type of `data`: a string or
    // Engine::Bytes.
    types.Class<F, Engine::Behaviour>("Corvane.FileUtil")
        .StaticField<&F::_Instance>("_Instance")
        .StaticProperty<&F::Instance>("Instance")
        .StaticProperty<&F::PathURL>("PathURL")
        .StaticProperty<&F::FilePathURL>("FilePathURL")
        .Method<static_cast<void (F::*)(const std::string&, const std::string&)>(&F::SaveFile)>(
            "SaveFile(data, name)")
        .Method<static_cast<void (F::*)(const Engine::Bytes&, const std::string&)>(&F::SaveFile)>(
            "SaveFile(data, name)")
        .Method<&F::LoadFileInPackage>("LoadFileInPackage(filename)")
        .Method<&F::LoadFile>("LoadFile(name, func)")
        .Method<&F::LoadLocalImageFromUrl>("LoadLocalImageFromUrl(name, func)");
}

}  // namespace

// The helpers above are local to this source file, so a further content type needs its own helper
// and a call here.
void DeclareContentTypes(Engine::Declarations& types) {
    DeclareResourceManager(types);
    DeclareFileUtil(types);
}

}  // namespace Corvane
