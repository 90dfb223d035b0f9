#pragma once

#include <string>
#include <string_view>

/// Where the copies of a bundle lie, and the forms of its name, for the resource manager.
namespace Corvane::BundleFiles {

/// The name with the bundle suffix, unless it ends with it; the case is kept.
std::string Suffixed(std::string_view name);
/// Suffixed, then lower-cased, as the unload operations take names.
std::string Normalised(std::string_view name);
/// The data folder + name + "_" + version, without white space around it.
std::string DownloadedCopy(std::string_view name, std::string_view version);
/// The name's location below the package's "abfiles/".
std::string PackagedLocation(std::string_view name);

}  // namespace Corvane::BundleFiles
