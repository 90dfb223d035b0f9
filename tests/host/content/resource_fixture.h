#pragma once

#include "engine/assets/asset.h"
#include "host/content/resource_manager.h"
#include "support/host/host_test.h"

namespace Testing {

/// A data asset that refers to others, which is what makes one bundle depend on another.
struct Sheet final : Engine::Asset {
    std::vector<Engine::Ref<Engine::Object>> uses;
};

/// A project of six content folders, built for real and shipped in the package, with every file
/// in the version table. "hud" needs "common" and "icons", "menu" needs "common"; "common",
/// "icons", "lone" and "tips" need nothing; "icons" has the picture "badge", 4 by 2 pixels. The
/// manager is `rm` in Lua once the host has started.
class ResourceTest : public HostTest {
protected:
    ResourceTest();

    /// Writes `PROJECT/content/` + path.
    void Put(std::string_view path, std::string_view bytes) const;
    /// Builds the project and ships its bundles, with `extra` files, in the package.
    std::map<std::string, std::string> Pack(const std::map<std::string, std::string>& extra = {});
    /// Packs, starts the host and initializes the manager.
    void Start();

    Corvane::ResourceManager& Resources() const;
    /// Where the downloaded copy of a listed bundle lies.
    std::string DownloadedCopy(const std::string& name) const;

    std::map<std::string, std::string> built;
};

}  // namespace Testing
