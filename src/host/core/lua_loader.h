#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/base/ref.h"

namespace Corvane {

class ResourceManager;

/// The one reader of scripts: `require`, `dofile` and the host's `DoFile` all come here. A file
/// found through the search patterns wins over the package's copy under "lua/", and every text is
/// decrypted before Lua sees it. Main thread only.
class LuaLoader {
public:
    /// Takes its bundle mode from `AppConst::LuaBundleMode`.
    LuaLoader();

    /// Scripts in bundles; never consulted by `ReadFile`.
    bool beZip = false;

    /// Opens the data folder's file `bundleName`, in lower case, as a bundle of scripts, and keeps
    /// it under its name without "lua/" and the bundle suffix. A missing or damaged file adds
    /// nothing, silently.
    void AddBundle(const std::string& bundleName);
    const std::map<std::string, Engine::Ref<Engine::Bundle>>& Bundles() const { return bundles; }

    /// The manager registered as "ResourceManager", looked up while it is missing.
    ResourceManager* resMgr();

    /// A path with "?" where the script's name goes. Each is added once, after the others.
    void AddSearchPattern(const std::string& pattern);
    const std::vector<std::string>& SearchPatterns() const { return patterns; }

    /// The source of a script named "Main.lua", "Main" or "Logic/Game". Throws when the script is
    /// nowhere. A script that does not decrypt reads as empty, and the error is logged.
    std::string ReadFile(const std::string& fileName) const;

private:
    std::optional<std::string> FindFile(const std::string& fileName) const;
    std::string ReadPackaged(const std::string& fileName) const;

    std::vector<std::string> patterns;
    std::map<std::string, Engine::Ref<Engine::Bundle>> bundles;
    Engine::WeakRef<ResourceManager> m_resMgr;
};

}  // namespace Corvane
