/*
 * Builds a small real project, ships it in a package and starts the host on it, for the tests of
 * the resource manager. The constructor only writes source files, so a test can add or change some
 * with Put before Pack or Start turns them into bundles. Pack also fills the static version table,
 * from which DownloadedCopy derives its paths.
 */
#include "resource_fixture.h"

#include "engine/assets/content_builder.h"
#include "engine/base/md5.h"
#include "engine/render/texture.h"
#include "engine/script/declare.h"
#include "host/core/facade.h"
#include "host/luautil/util.h"

namespace Testing {

using Corvane::ResourceManager;

ResourceTest::ResourceTest() {
    Engine::Declarations types;
    // Declared before any build, because the .asset files below name this type, and their
    // "@bundle:asset" references in the saved field create the dependencies.
    types.Class<Sheet, Engine::Asset>("Test.Sheet").Field<&Sheet::uses>("uses", Engine::Saved);
    Put("Common/words.txt", "hello");
    Put("Common/notes.txt", "notes");
    Put("Icons/star.txt", "star");
    Put("Icons/badge.png", Engine::Texture::Create(4, 2)->EncodeToPng());
    Put("Lone/lone.txt", "lone");
    Put("Tips/tip.txt", "tip");
    Put("Hud/hud.asset", R"({"type": "Test.Sheet", "uses": ["@common:words", "@icons:star"]})");
    Put("Hud/panel.template", R"({"components": []})");
    Put("Menu/menu.asset", R"({"type": "Test.Sheet", "uses": ["@common:notes"]})");
}

void ResourceTest::Put(std::string_view path, std::string_view bytes) const {
    temp.Write("project/content/" + std::string(path), bytes);
}

std::map<std::string, std::string> ResourceTest::Pack(
    const std::map<std::string, std::string>& extra) {
    built = Engine::BuildContent(temp / "project");
    std::map<std::string, std::string> files = built;
    // An extra file with the name of a built one replaces it in the package, but `built` keeps the
    // original.
    for (const auto& [name, bytes] : extra) files[name] = bytes;
    OpenPackage(files);
    // The table is static and outlives a test, so entries from an earlier package must go first.
    ResourceManager::files_version_dic.clear();
    for (const auto& [name, bytes] : files) {
        ResourceManager::files_version_dic[name] = Engine::Md5::Of(bytes);
    }
    return built;
}

void ResourceTest::Start() {
    // A test that has already packed keeps its own package; files Put after that are not shipped.
    if (built.empty()) Pack();
    StartHost();
    // Only possible after StartHost, which brings the manager into being.
    Resources().Initialize();
    Lua("rm = Engine.SceneObject.Find('GameManager'):GetComponent(Corvane.ResourceManager)");
}

ResourceManager& ResourceTest::Resources() const {
    ResourceManager* manager = Corvane::AppFacade::GetManager<ResourceManager>("ResourceManager");
    if (!manager) throw Engine::Error("the host has not started");
    return *manager;
}

std::string ResourceTest::DownloadedCopy(const std::string& name) const {
    // For example, "common.bundle" at version "v2" ends in "common.bundle_v2". The name must be in
    // the table, as looking up an unknown one would insert an empty version.
    return Corvane::Util::DataPath() + name + "_" + ResourceManager::files_version_dic[name];
}

}  // namespace Testing
