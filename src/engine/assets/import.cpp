/*
 * Turns one file of a bundle into an asset: finds the types that the file can give, runs a
 * registered importer or applies JSON settings to a new object, then adds the settings of the
 * ".meta" file beside it. A file-wide pointer, set and restored by `ImportScope`, names the
 * innermost running import, so that a reference resolves against the right bundle. Resolving loads
 * from a bundle, which can start another import inside the first, so the scopes form a stack of
 * limited depth. An import that fails adds its bundle and file to the error.
 */
#include "engine/assets/import.h"

#include <algorithm>

#include "engine/assets/formats.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr std::string_view dataExtension = ".asset";
constexpr std::string_view typeMember[] = {"type"};

// The innermost scope, or null while no import runs. It is a plain global and not one per thread,
// so imports must stay on one thread.
ImportScope* current = nullptr;

std::string Extension(std::string_view path) {
    return ToLower(Files::ExtensionOf(path));
}

// Compares the type by identity, not with `IsA`, so `made` must be exactly a registered type, as
// `TypesOf` returns them. Null when no importer matches.
const Formats::Importer* ImporterFor(std::string_view path, const Type& made) {
    for (const Formats::Importer& importer : Formats::Known().importers) {
        if (importer.extension == Extension(path) && importer.type == &made) return &importer;
    }
    return nullptr;
}

// The name must belong to a class that is an `Asset`; another known type gives the same error as
// an unknown one.
const Type& DataTypeOf(const Value& settings) {
    const Value name = settings["type"];
    if (!name.Is(Value::Kind::Text)) throw Error("it names no \"type\"");
    const Type* type = Types().Find(name.Text());
    if (!type || type->kind != Type::Kind::Class || !type->IsA(TypeOf<Asset>())) {
        throw Error("type: there is no asset type \"{}\"", name.Text());
    }
    return *type;
}

void ApplyMeta(Object& asset, const Archive& archive, const std::string& path) {
    const std::string metaPath = path + ".meta";
    if (!archive.Has(metaPath)) return;
    try {
        for (const auto& [key, settings] :
             ParseJson(archive.Read(metaPath), JsonMembers::Unique).As<Table>().Entries()) {
            const std::string typeName = key.As<std::string>();
            const Type* type = Types().Find(typeName);
            if (!type) throw Error("there is no type \"{}\"", typeName);
            // One file can give several types, and its ".meta" file serves them all: while "x.png"
            // is made as something other than an Engine.Sprite, the "Engine.Sprite" section is
            // passed over. A section for a base type of the asset applies as well. A name that no
            // type has is an error.
            if (!asset.GetType().IsA(*type)) continue;
            try {
                ApplySettings(asset, settings);
            } catch (const std::exception& error) {
                throw Error("{}: {}", typeName, error.what());
            }
        }
    } catch (const std::exception& error) {
        throw Error("{}: {}", Files::NameOf(metaPath), error.what());
    }
}

}  // namespace

namespace {

int DepthInside(const ImportScope* outer) {
    // A scope at depth 64 may exist, but none inside it. Without an outer scope the depth is 1.
    if (outer && outer->Depth() >= ImportScope::maxDepth) {
        throw Error(
            "it lies at the end of a chain of more than {} files, each referring to the "
            "next",
            ImportScope::maxDepth);
    }
    return outer ? outer->Depth() + 1 : 1;
}

}  // namespace

// `outer` and `depth` read `current` before the body changes it. When `DepthInside` throws, the
// body does not run, and `current` still names the outer scope.
ImportScope::ImportScope(Bundle& bundle)
    : bundle(bundle), outer(current), depth(DepthInside(current)) {
    current = this;
}

// Right only when scopes end in the reverse order of their making, as local objects do.
ImportScope::~ImportScope() {
    current = outer;
}

Ref<Object> ImportScope::Resolve(const std::string& name, const Type& wanted) {
    return ResolveAssetReference(name, wanted);
}

// Takes the first type that suits, in the order of `TypesOf`, so a request for a base type gets
// the earliest registered match. It goes through `Load` and makes no call to `Hold`.
Ref<Object> AssetFile::LoadAs(const Type& type) const {
    if (!bundle) throw Error("{} lies in no bundle", path);
    for (const Type* made : BundleImport::TypesOf(*bundle, path)) {
        if (made->IsA(type)) return bundle->Load(path, *made);
    }
    throw Error("{} gives no {}", path, type.name);
}

std::vector<const Type*> BundleImport::TypesOf(Bundle& bundle, const std::string& path) {
    if (Extension(path) == dataExtension) {
        // An ".asset" file must be parsed to learn its type, so the answer is kept. A file that
        // fails is not noted and is parsed again at the next request.
        const auto known = bundle.dataTypes.find(path);
        if (known != bundle.dataTypes.end()) return {known->second};
        try {
            const Type& type =
                DataTypeOf(ParseJson(bundle.Content().Read(path), JsonMembers::Unique));
            return {bundle.dataTypes[path] = &type};
        } catch (const std::exception& error) {
            throw Error("{}/{}: {}", bundle.Name(), path, error.what());
        }
    }
    std::vector<const Type*> types;
    for (const Formats::Importer& importer : Formats::Known().importers) {
        if (importer.extension == Extension(path)) types.push_back(importer.type);
    }
    return types;
}

Ref<Object> BundleImport::Run(Bundle& bundle, const std::string& path, const Type& made) {
    try {
        // Made before the importer runs and kept until the ".meta" settings are applied, since
        // references in either need it to resolve.
        const ImportScope scope(bundle);
        const AssetFile file{path, bundle.Content().Read(path), &bundle};
        Ref<Object> asset;
        const Formats::Importer* importer = ImporterFor(path, made);
        // Both cases mean a JSON file of settings: an ".asset" file has its type from its own
        // "type" member, and a settings extension is registered with a null `import`.
        if (!importer || !importer->import) {
            // Only a file of data names its type; any other file's "type" is a setting.
            const bool data = Extension(path) == dataExtension;
            asset = CreateWithSettings(
                made, ParseJson(file.bytes, JsonMembers::Unique),
                data ? std::span(typeMember) : std::span<const std::string_view>());
        } else {
            asset = importer->import(file);
            if (!asset) throw Error("it gives nothing");
        }
        // The name comes from the file, so "ui/hero.png" gives "hero". An object that is no
        // `Asset` goes without one.
        if (auto* named = dynamic_cast<Asset*>(asset.Get())) {
            named->name = Files::StemOf(Files::NameOf(path));
        }
        ApplyMeta(*asset, bundle.Content(), path);
        return asset;
    } catch (const std::exception& error) {
        throw Error("{}/{}: {}", bundle.Name(), path, error.what());
    }
}

Ref<Object> ResolveAssetReference(const std::string& reference, const Type& wanted) {
    const ImportScope* context = current;
    if (!context) throw Error("\"{}\": only files in bundles refer to assets", reference);
    if (!reference.starts_with('@')) {
        throw Error("\"{}\" is no reference: write \"@name\" or \"@bundle:name\"", reference);
    }
    // "@shared:hero" leaves "shared:hero", split at the first colon into the bundle "shared" and
    // the asset "hero". "@hero" has no colon and stays in the importing bundle.
    const std::string_view body = std::string_view(reference).substr(1);
    const std::size_t colon = body.find(':');
    Ref<Bundle> bundle = &context->bundle;
    if (colon != std::string_view::npos) {
        bundle = Bundle::Find(body.substr(0, colon));
        if (!bundle) {
            throw Error("\"{}\": there is no open bundle {}", reference, body.substr(0, colon));
        }
    }
    const std::string_view name = colon == std::string_view::npos ? body : body.substr(colon + 1);
    Ref<Object> asset = bundle->LoadAsset(name, wanted);
    // A missing asset comes back as none, not as an exception, so it becomes an error here.
    if (!asset)
        throw Error("\"{}\": {} has no {} \"{}\"", reference, bundle->Name(), wanted.name, name);
    return asset;
}

Ref<Object> CreateWithSettings(const Type& type, const Value& settings,
                               std::span<const std::string_view> skipped) {
    if (type.kind != Type::Kind::Class || !type.create) {
        throw Error("{} cannot be made from a file", type.name);
    }
    Ref<Object> object = type.Create();
    ApplySettings(*object, settings, skipped);
    return object;
}

void ApplySettings(Object& object, const Value& settings,
                   std::span<const std::string_view> skipped) {
    if (!settings.Is(Value::Kind::Table)) throw Error("settings must be a JSON object");
    object.GetType().ApplyMembers(static_cast<void*>(&object), settings.As<Table>(), skipped);
}

// With "type" in `skipped`, the setting "type" is written as "$type", while "border" stays as it
// is.
std::string SettingMember(std::string_view setting, std::span<const std::string_view> skipped) {
    if (std::ranges::find(skipped, setting) == skipped.end()) return std::string(setting);
    return "$" + std::string(setting);
}

}  // namespace Engine
