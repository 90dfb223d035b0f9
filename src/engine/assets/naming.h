#pragma once

#include <string>
#include <string_view>

/// How bundles and their special files are named, for the builder and for those who load them.
/// The suffix and the folder are build-time settings.
namespace Engine::BundleNaming {

/// ".bundle" unless the build says otherwise.
std::string_view Suffix();
/// The packaged-content folder, "content" unless the build says otherwise. The manifest bundle
/// has this name, with no suffix.
std::string_view ContentFolder();

/// The bundle made from a content folder: its name in lower case, with the suffix.
std::string FromFolder(std::string_view folder);

/// The bundle of the map from project resource paths to bundle names, with its one text asset.
std::string NameMapBundle();
inline constexpr std::string_view nameMapAsset = "resmap";

/// The dependency manifest's asset in the manifest bundle.
inline constexpr std::string_view manifestAsset = "dependencies";

}  // namespace Engine::BundleNaming
