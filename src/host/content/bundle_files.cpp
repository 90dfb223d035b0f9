/*
 * Builds the names and paths of a bundle's copies as text only; nothing here checks that a file
 * exists.
 */
#include "host/content/bundle_files.h"

#include "engine/base/text.h"
#include "engine/device/package.h"
#include "host/core/app_const.h"
#include "host/luautil/util.h"

namespace Corvane::BundleFiles {

std::string Suffixed(std::string_view name) {
    return Engine::WithSuffix(name, AppConst::ExtName());
}

std::string Normalised(std::string_view name) {
    // The suffix is added first, so it is lower-cased too.
    return Engine::ToLower(Suffixed(name));
}

std::string DownloadedCopy(std::string_view name, std::string_view version) {
    // Name `ui` and version `3` end the path with `ui_3`.
    return std::string(
        Engine::Trim(Util::DataPath() + std::string(name) + "_" + std::string(version)));
}

std::string PackagedLocation(std::string_view name) {
    return Engine::Package::AssetsLocation() + "/abfiles/" + std::string(name);
}

}  // namespace Corvane::BundleFiles
