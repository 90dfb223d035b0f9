/*
 * Reads a project's content tree into one record per bundle, scans the settings files for
 * references to learn which bundles depend on which, zips every record and then imports the
 * results as a trial before handing them back. The stages share the `Folders` map and must run in
 * order: the scan recognises only bundles that gathering has already entered, and the trial import
 * needs all the zips. The manifest and the name map are zipped last, from what the earlier stages
 * collected, and take no part in the trial import.
 */
#include "engine/assets/content_builder.h"

#include <algorithm>
#include <set>

#include "engine/assets/bundle.h"
#include "engine/assets/formats.h"
#include "engine/assets/manifest.h"
#include "engine/assets/naming.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

struct Folder {
    std::string folder;                          ///< As the project spells it.
    std::map<std::string, std::string> files;    ///< By path in the bundle, as shipped.
    std::map<std::string, std::string> sources;  ///< The project's path of each shipped file.
    // By bundle name; never the bundle itself, and only bundles built from this project.
    std::set<std::string> dependencies;
};

using Folders = std::map<std::string, Folder>;  ///< By bundle name.

// Tells whether a file is JSON that may hold references and so must be parsed. Beside the fixed
// extensions, an importer with a null `import` marks its extension as settings.
bool HoldsSettings(std::string_view path) {
    const std::string extension = ToLower(Files::ExtensionOf(path));
    if (extension == ".asset" || extension == ".template" || extension == ".scene" ||
        extension == ".meta") {
        return true;
    }
    for (const Formats::Importer& importer : Formats::Known().importers) {
        if (importer.extension == extension && !importer.import) return true;
    }
    return false;
}

// False for dot files and ".meta" files, which the name map leaves out.
bool IsAssetFile(std::string_view path) {
    return !Files::NameOf(path).starts_with('.') && Files::ExtensionOf(path) != ".meta";
}

/// Notes the bundle that a reference names. What is no reference, such as a label's "@home", may
/// look like one; the check of every asset finds the references that lead nowhere.
void Walk(const Value& value, const std::string& bundle, Folders& folders) {
    if (value.Is(Value::Kind::Text) && value.Text().starts_with('@')) {
        const std::string_view body = std::string_view(value.Text()).substr(1);
        const std::size_t colon = body.find(':');
        // Without a colon the reference stays in its own bundle, so it adds no dependency.
        if (colon == std::string_view::npos) return;
        // For "@Shared:hero" the target is the bundle that a folder "Shared" would make. It counts
        // only if it is another bundle of this project, so "@resources:name" adds nothing unless a
        // folder makes that bundle.
        const std::string target = BundleNaming::FromFolder(body.substr(0, colon));
        if (target != bundle && folders.contains(target))
            folders.at(bundle).dependencies.insert(target);
    }
    if (!value.Is(Value::Kind::Table)) return;
    for (const auto& [key, item] : value.As<Table>().Entries()) Walk(item, bundle, folders);
}

Folders Gather(const std::string& content) {
    Folders folders;
    for (const std::string& path : Files::List(content)) {
        // Only the first slash divides the path: "UI/icons/a.png" lies in the folder "UI" and is
        // "icons/a.png" within the bundle.
        const std::size_t slash = path.find('/');
        const std::string shown = std::string(BundleNaming::ContentFolder()) + "/" + path;
        if (slash == std::string::npos)
            throw Error("{}: a file must lie in a bundle's folder", shown);
        const std::string folder = path.substr(0, slash);
        Folder& entry = folders[BundleNaming::FromFolder(folder)];
        // Folder names that differ only in case make the same bundle name, so "UI" and "ui"
        // together are refused instead of merged.
        if (!entry.folder.empty() && entry.folder != folder) {
            throw Error("{}: the folders {} and {} both make the bundle {}", shown, entry.folder,
                        folder, BundleNaming::FromFolder(folder));
        }
        entry.folder = folder;
        std::string inBundle = path.substr(slash + 1);
        std::string bytes = Files::Read(content + "/" + path);
        // The file's extension is lowered before the comparison, so a baker's `from` must be in
        // lower case to match. At most one baker runs on a file: the first registered match ends
        // the loop, and its output is not baked again.
        for (const Formats::Baker& baker : Formats::Known().bakers) {
            if (ToLower(Files::ExtensionOf(inBundle)) != baker.from) continue;
            try {
                bytes = baker.bake(bytes);
            } catch (const std::exception& error) {
                throw Error("{}: {}", shown, error.what());
            }
            // Cuts by length, so the case of the extension does not matter: with a baker from
            // ".psd" to ".png", "hero.PSD" ships as "hero.png".
            inBundle = inBundle.substr(0, inBundle.size() - baker.from.size()) + baker.to;
            break;
        }
        // Baking can give two source files the same shipped path, such as "hero.psd" beside
        // "hero.png" with that baker; `emplace` keeps the first and reports the second.
        if (!entry.files.emplace(inBundle, std::move(bytes)).second) {
            throw Error("{}: another file of {} is shipped as {}", shown, folder, inBundle);
        }
        entry.sources[inBundle] = shown;
    }
    return folders;
}

// Works on the shipped bytes, after baking. `Walk` adds only to the dependency sets and not to the
// map itself, so the loop over `folders` stays valid.
void FindDependencies(Folders& folders) {
    for (auto& [bundle, folder] : folders) {
        for (const auto& [path, bytes] : folder.files) {
            if (!HoldsSettings(path)) continue;
            const std::string shown =
                fmt::format("{}/{}/{}", BundleNaming::ContentFolder(), folder.folder, path);
            try {
                Walk(ParseJson(bytes, JsonMembers::Unique), bundle, folders);
            } catch (const std::exception& error) {
                throw Error("{}: {}", shown, error.what());
            }
        }
    }
}

/// Imports every asset once, with all bundles open so that references between them resolve.
void Check(const std::map<std::string, std::string>& built, const Folders& folders) {
    std::vector<Ref<Bundle>> open;
    try {
        for (const auto& [bundle, folder] : folders) {
            // Opened in the map's order, so that `open[i]` belongs to the i-th folder; the loop
            // below relies on this to name the folder in an error.
            open.push_back(Bundle::FromArchive(Bundle::OpenChecked("", built.at(bundle)), bundle));
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            const Folder& folder = std::next(folders.begin(), i)->second;
            try {
                static_cast<void>(open[i]->LoadAllAssets(TypeOf<Object>()));
            } catch (const std::exception& error) {
                throw Error("{}/{}: {}", BundleNaming::ContentFolder(), folder.folder,
                            error.what());
            }
        }
    } catch (...) {
        // On failure, too, the bundles opened so far are closed and their assets destroyed, so
        // that the trial leaves nothing loaded.
        for (const Ref<Bundle>& bundle : open) bundle->Unload(true);
        throw;
    }
    for (const Ref<Bundle>& bundle : open) bundle->Unload(true);
}

}  // namespace

std::map<std::string, std::string> BuildContent(const std::string& projectFolder) {
    // One type serves as the sign that the declarations ran; `Check` needs them to find the types
    // that files name.
    if (!Types().Find("Engine.Asset")) throw Error("the types must be declared before packing");
    const std::string content = projectFolder + "/" + std::string(BundleNaming::ContentFolder());
    // A project without a content folder still gives the manifest and name map bundles.
    Folders folders = Files::IsFolder(content) ? Gather(content) : Folders();
    FindDependencies(folders);

    std::map<std::string, std::string> built;
    const Ref<BundleManifest> manifest = Make<BundleManifest>();
    std::vector<Table::Entry> names;
    for (auto& [bundle, folder] : folders) {
        std::map<std::string, std::string> files = folder.files;
        // Assigned, not inserted, so it replaces a file of that name from the project.
        files[std::string(Bundle::nameFile)] = bundle;
        built[bundle] = BuildZip(files);
        manifest->dependencies[bundle].assign(folder.dependencies.begin(),
                                              folder.dependencies.end());
        for (const auto& [path, source] : folder.sources) {
            // The shipped path decides whether a file is listed, but the entry's key is its path
            // in the project, before any baking.
            if (IsAssetFile(path)) names.emplace_back(Value(source), Value(bundle));
        }
    }
    Check(built, folders);

    const std::string manifestBundle(BundleNaming::ContentFolder());
    built[manifestBundle] =
        BuildZip({{std::string(Bundle::nameFile), manifestBundle},
                  {std::string(BundleNaming::manifestAsset) + ".manifest", manifest->ToJson()}});
    // The entries were collected by bundle and then by shipped path; sorting by source path, which
    // is unique, gives the map one fixed order.
    std::ranges::sort(names,
                      [](const auto& a, const auto& b) { return a.first.Text() < b.first.Text(); });
    const std::string nameMap = BundleNaming::NameMapBundle();
    built[nameMap] =
        BuildZip({{std::string(Bundle::nameFile), nameMap},
                  {std::string(BundleNaming::nameMapAsset) + ".json",
                   names.empty() ? "{}" : WriteJson(ToValue(Table::Map(std::move(names))))}});
    return built;
}

}  // namespace Engine
