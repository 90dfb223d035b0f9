/*
 * Keeps the open package, its absolute path and its archive, in one global and reads files from it
 * or from disk. `Open` must succeed before `Content` can be used; it also fills the `Launch` from
 * the package's description. Locations inside the package are written as jar URLs, which
 * `ReadLocation` takes apart again.
 */
#include "engine/device/package.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/device/platform.h"

namespace Engine::Package {
namespace {

struct Opened {
    std::string path;
    std::unique_ptr<Archive> archive;
};

std::string RootLocation() {
    return "jar:file://" + Path() + "!/";
}

void ReadDescription(const Archive& archive) {
    const std::string text = archive.Read("app.json");
    try {
        const Value app = ParseJson(text);
        Launch& launch = Launch::Current();
        launch.version = Detail::ReadElement<std::string>(Value("version"), app["version"]);
        // A package without metadata gets an empty map, which also clears the entries of one
        // opened before.
        launch.metadata = app["metadata"].Or(decltype(launch.metadata)());
    } catch (const std::exception& error) {
        throw Error("app.json: {}", error.what());
    }
}

}  // namespace

void Open(const std::string& path) {
    try {
        std::unique_ptr<Archive> archive = Archive::Open(path);
        ReadDescription(*archive);
        // Comes last, so a failure above keeps the earlier path and archive. Success destroys the
        // earlier archive and ends references from `Content`.
        Global<Opened>() = {std::filesystem::canonical(path), std::move(archive)};
    } catch (const std::exception& error) {
        throw Error("cannot open the package {}: {}", path, error.what());
    }
}

const std::string& Path() {
    return Global<Opened>().path;
}

const Archive& Content() {
    if (!Global<Opened>().archive) throw Error("no package is open");
    return *Global<Opened>().archive;
}

std::string AssetsLocation() {
    return RootLocation() + "assets";
}

std::string ReadLocation(const std::string& location) {
    if (const std::string root = RootLocation(); location.starts_with(root)) {
        return Content().Read(location.substr(root.size()));
    }
    constexpr std::string_view scheme = "file://";
    return Files::Read(location.substr(location.starts_with(scheme) ? scheme.size() : 0));
}

}  // namespace Engine::Package
