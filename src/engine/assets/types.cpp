/*
 * Declares the asset classes to the type system under their script names and ties file extensions
 * to importers. `DeclareAssetTypes` is the entry: it declares the basic assets itself, then the
 * bundle types, then the importers. Small lambdas fill in the arguments that a script may omit
 * before they call the C++ methods.
 */
#include "engine/assets/types.h"

#include "engine/assets/bundle.h"
#include "engine/assets/manifest.h"
#include "engine/assets/request.h"
#include "engine/assets/scene_file.h"
#include "engine/scene/scene_object.h"
#include "engine/script/declare.h"

namespace Engine {
namespace {

/// Nil asks for any asset.
const Type& AssetTypeOr(const Value& type) {
    return type.IsNil() ? TypeOf<Object>() : Convert<Type>::From(type);
}

// Gives the raw bytes as their own type, apart from the `text` property on the same asset.
Bytes BytesOf(const TextAsset& asset) {
    return {asset.bytes};
}

// The bytes are kept as the file has them; nothing is parsed here, so malformed JSON or XML does
// not fail at import.
Ref<Object> ImportText(const AssetFile& file) {
    const Ref<TextAsset> text = Make<TextAsset>();
    text->bytes = file.bytes;
    return text;
}

// Each entry pairs extensions with the type of asset that they yield and the function that makes
// it.
void DeclareImporters() {
    AddImporter({".txt", ".json", ".bytes", ".csv", ".xml", ".md", ".html", ".yaml"},
                TypeOf<TextAsset>(), ImportText);
    AddImporter({".template"}, TypeOf<SceneObject>(), ImportTemplate);
    AddImporter({".scene"}, TypeOf<SceneFile>(), SceneFile::Import);
    // A manifest needs no import function of its own: its content is its saved settings, which is
    // why `dependencies` is declared as saved.
    AddSettingsImporter(".manifest", TypeOf<BundleManifest>());
}

void DeclareBundles(Declarations& types) {
    types.Class<Bundle>("Engine.Bundle")
        .Static("FromBytes(bytes, name)",
                [](const Bytes& bytes, std::optional<std::string> name) {
                    // A bundle made from bytes has no file to be named after; without a given name
                    // it gets an empty one.
                    return Bundle::FromBytes(bytes.data, name.value_or(""));
                })
        .Static<&Bundle::FromFile>("FromFile(path)")
        .Static("FromFileAsync(path, priority)",
                [](const std::string& path, std::optional<int> priority) {
                    // An omitted priority is 0, the same default as in C++.
                    return BundleRequest::Start(path, priority.value_or(0));
                })
        .Static<&Bundle::Find>("Find(name)")
        .Static<&Bundle::UnloadUnusedAssets>("UnloadUnusedAssets")
        .Static<&Bundle::ReleaseAsset>("ReleaseAsset(asset)")
        .Property<&Bundle::Name>("name")
        .Property<&Bundle::IsOpen>("isOpen")
        .Method<&Bundle::AssetNames>("GetAllAssetNames")
        .Method<&Bundle::Contains>("Contains(name)")
        .Method("LoadAsset(name, type)",
                [](Bundle& bundle, const std::string& name, const Value& type) {
                    return bundle.LoadAsset(name, AssetTypeOr(type));
                })
        .Method("LoadAllAssets(type)",
                [](Bundle& bundle, const Value& type) {
                    return bundle.LoadAllAssets(AssetTypeOr(type));
                })
        .Method<&Bundle::Unload>("Unload(unloadAllLoadedObjects)");

    types.Class<BundleRequest>("Engine.BundleRequest")
        .Constant("highestPriority", BundleRequest::highestPriority)
        .Property<&BundleRequest::IsDone>("isDone")
        .Property<&BundleRequest::Result>("bundle")
        .Property<&BundleRequest::Priority, &BundleRequest::SetPriority>("priority")
        .Method<&BundleRequest::Wait>("Wait");

    types.Class<BundleManifest, Asset>("Engine.BundleManifest")
        .Field<&BundleManifest::dependencies>("dependencies", Saved)
        .Method<&BundleManifest::AllBundles>("GetAllBundles")
        .Method<&BundleManifest::DirectDependencies>("GetDirectDependencies(bundle)")
        .Method<&BundleManifest::AllDependencies>("GetAllDependencies(bundle)");
}

}  // namespace

void DeclareAssetTypes(Declarations& types) {
    // The name is declared once, on the base class, and the asset classes below name `Asset` as
    // their base.
    types.Class<Asset>("Engine.Asset").Field<&Asset::name>("name", Saved | Scripted);
    types.Class<TextAsset, Asset>("Engine.TextAsset")
        .Property<&TextAsset::Text>("text")
        .Property<&BytesOf>("bytes");
    types.Class<SceneFile, Asset>("Engine.SceneFile").Method<&SceneFile::Open>("Open");
    DeclareBundles(types);
    // The importers refer to the text, scene and manifest types, which the lines above have
    // declared.
    DeclareImporters();
}

}  // namespace Engine
