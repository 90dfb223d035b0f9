/*
 * Answers which bundles a bundle needs, from a map of direct dependencies. The full list comes
 * from a depth-first walk that starts with the bundle itself marked as visited, so it never
 * appears in its own list, even in a cycle.
 */
#include "engine/assets/manifest.h"

#include <algorithm>

#include "engine/base/json.h"

namespace Engine {
namespace {

// Marks a dependency before descending, which ends cycles, and lists it after descending, which
// puts its own needs first. If a needs b and c, and b needs c, the order becomes c, b.
void Visit(const BundleManifest& manifest, const std::string& bundle,
           std::vector<std::string>& visited, std::vector<std::string>& order) {
    for (const std::string& dependency : manifest.DirectDependencies(bundle)) {
        if (std::ranges::find(visited, dependency) != visited.end()) continue;
        visited.push_back(dependency);
        Visit(manifest, dependency, visited, order);
        order.push_back(dependency);
    }
}

}  // namespace

std::vector<std::string> BundleManifest::AllBundles() const {
    std::vector<std::string> names;
    // The map is sorted by key, so the names come out in a stable order.
    for (const auto& entry : dependencies) names.push_back(entry.first);
    return names;
}

std::vector<std::string> BundleManifest::DirectDependencies(const std::string& bundle) const {
    const auto found = dependencies.find(bundle);
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    std::vector<std::string> visited{bundle};
    std::vector<std::string> order;
    Visit(*this, bundle, visited, order);
    return order;
}

std::string BundleManifest::ToJson() const {
    // The key must stay equal to the saved field's name in the type declaration, by which the
    // importer reads it back.
    return WriteJson(JsonObject({{"dependencies", ToValue(dependencies)}}));
}

}  // namespace Engine
