#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// Which bundles each bundle needs, as the builder found them: the asset of the manifest bundle, a
/// ".manifest" file of its saved settings.
class BundleManifest final : public Asset {
public:
    /// Every bundle, with the bundles that its files refer to directly.
    std::map<std::string, std::vector<std::string>> dependencies;

    std::vector<std::string> AllBundles() const;
    /// Nothing for a bundle that the manifest does not list.
    std::vector<std::string> DirectDependencies(const std::string& bundle) const;
    /// Direct and indirect, each once and after those that it needs, so that loading them in this
    /// order serves every reference. A cycle ends where it comes back.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;

    /// The file that the manifest is read from.
    std::string ToJson() const;
};

}  // namespace Engine
